#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// Where a line has a gap, the short wall across it that keeps a fill on its own side.
//
// A gap is only where a line ends: paper narrower than the limit between the end of a stroke
// and another stroke (or its end) facing it. A narrow neck of paper between the sides of two
// strokes (two shapes that nearly touch, a fjord, a band that tapers) is left open, so the
// drawing's own shapes decide the regions, not the width of the paper between them.
class GapBridges {
public:
    GapBridges() = delete;

    // The paper pixels on walls across the gaps of `ink` up to `gap` pixels wide. `nearest`: each
    // pixel's nearest ink pixel (NearestPixel::Of(ink)).
    [[nodiscard]] static std::vector<std::uint8_t> Across(const std::vector<std::uint8_t>& ink,
                                                         const std::vector<std::int32_t>& nearest, int width,
                                                         int height, double gap);
};

}  // namespace hueleaf
