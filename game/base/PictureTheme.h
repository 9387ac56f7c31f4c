#pragma once
#include <cstdint>

namespace hueleaf {

// The gallery tab a picture belongs to; stored and compared as its number. `All` is also the
// filter that shows every picture.
enum class PictureTheme : std::int32_t {
    All = 0,
    Princess = 1,
    Anime = 2,
    Mermaid = 3,
    // The player's own imported pictures ("My pictures").
    Mine = 4,
};

}  // namespace hueleaf
