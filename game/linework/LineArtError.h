#pragma once
#include <stdexcept>

namespace hueleaf {

// A file that cannot become a colourable picture. The message is for the player: it says what is
// wrong with the file and, where it helps, what to try instead.
class LineArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hueleaf
