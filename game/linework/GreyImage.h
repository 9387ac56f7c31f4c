#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// A picture as brightness only: 0 black ink, 255 white paper, rows top to bottom, tightly packed.
struct GreyImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    [[nodiscard]] std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

}  // namespace hueleaf
