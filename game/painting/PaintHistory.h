#pragma once
#include <cstdint>

#include "engine/core/Color.h"

namespace hueleaf {

// One undo entry: the layer a tap painted and the colour it had before. Undo brings back only
// the colour, as a flat fill.
struct PaintHistory {
    std::int32_t LayerId = 0;
    ::hueleaf::Color Color = ::hueleaf::Color::White();
};

}  // namespace hueleaf
