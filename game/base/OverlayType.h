#pragma once
#include <cstdint>

namespace hueleaf {

// The texture kind of an overlay fill; stored as its number.
enum class OverlayType : std::int32_t {
    Normal = 0,
    Shiny = 1,
    Butterfly = 2,
    Snow = 3,
    Heart = 4,
};

}  // namespace hueleaf
