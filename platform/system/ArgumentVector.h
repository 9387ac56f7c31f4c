#pragma once
#include <string>
#include <vector>

namespace hueleaf {

// A program's arguments in the form exec wants: its own copies of the texts and a null-ended list
// of pointers into them, both alive for as long as this object is.
class ArgumentVector {
public:
    explicit ArgumentVector(const std::vector<std::string>& argv);
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    [[nodiscard]] char* const* Pointers() { return _pointers.data(); }

private:
    std::vector<std::string> _copies;
    std::vector<char*> _pointers;
};

}  // namespace hueleaf
