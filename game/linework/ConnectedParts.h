#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// The connected parts of a set of pixels (those whose flag is non-zero), found by flood filling.
struct ConnectedParts {
    static constexpr std::int32_t kOutside = -1;

    std::vector<std::int32_t> Labels;  // per pixel: its part, numbered from 0 in raster order, or kOutside
    std::vector<std::int64_t> Sizes;   // pixels per part

    // `eightWay`: diagonal neighbours touch too (ink strokes); otherwise only the four sides do
    // (paper, so that a diagonal step never slips between two ink pixels).
    [[nodiscard]] static ConnectedParts Find(const std::vector<std::uint8_t>& flags, int width, int height,
                                             bool eightWay);
};

}  // namespace hueleaf
