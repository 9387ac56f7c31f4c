#pragma once
#include <stdexcept>

namespace hueleaf {

// A catalogue or template file that cannot be used. Start-up stops with this message: it names
// the file and what is wrong with it, so whoever edited it can fix it.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hueleaf
