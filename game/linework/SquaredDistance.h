#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// The exact Euclidean distance transform (Felzenszwalb and Huttenlocher): for every pixel, the
// squared distance in pixels to the nearest pixel whose flag is set.
class SquaredDistance {
public:
    SquaredDistance() = delete;

    [[nodiscard]] static std::vector<float> ToNearest(const std::vector<std::uint8_t>& flags, int width, int height);
};

}  // namespace hueleaf
