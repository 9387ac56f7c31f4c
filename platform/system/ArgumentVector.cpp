/*
 * Copies the arguments and collects pointers to the copies, ended by the null exec expects.
 */
#include "platform/system/ArgumentVector.h"

namespace hueleaf {

ArgumentVector::ArgumentVector(const std::vector<std::string>& argv) : _copies(argv) {
    for (std::string& argument : _copies) _pointers.push_back(argument.data());
    _pointers.push_back(nullptr);
}

}  // namespace hueleaf
