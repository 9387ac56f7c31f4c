#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// The exact Euclidean feature transform (Felzenszwalb and Huttenlocher's distance transform,
// keeping where each minimum came from): for every pixel, the nearest pixel whose flag is set.
class NearestPixel {
public:
    NearestPixel() = delete;

    static constexpr std::int32_t kNone = -1;

    // Per pixel, the index (y * width + x) of the nearest flagged pixel; kNone when none is.
    [[nodiscard]] static std::vector<std::int32_t> Of(const std::vector<std::uint8_t>& flags, int width, int height);
};

}  // namespace hueleaf
