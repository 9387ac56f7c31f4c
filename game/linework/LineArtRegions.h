#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// A page split into colourable regions. Every pixel belongs to exactly one region: paper to the
// region it lies in, a line's pixels to the nearest region on either side of it, so colour
// reaches under the line and no gap shows between a fill and its outline.
struct LineArtRegions {
    int Width = 0;
    int Height = 0;
    int RegionCount = 0;
    std::vector<std::int32_t> Labels;   // per pixel, 0 .. RegionCount - 1, numbered in raster order
    std::vector<std::uint8_t> Outline;  // per pixel, the line's coverage (255 solid ink)

    [[nodiscard]] std::int32_t LabelAt(int x, int y) const { return Labels[static_cast<std::size_t>(y) * Width + x]; }
};

}  // namespace hueleaf
