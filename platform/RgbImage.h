#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// 24-bit RGB pixels, 3 bytes per pixel, rows packed without padding, the TOP row first (the order
// an image file stores). A capture read bottom-up must flip its rows when filling this.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height * 3 bytes

    [[nodiscard]] bool IsValid() const {
        return Width > 0 && Height > 0 &&
               Pixels.size() == static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 3u;
    }
};

}  // namespace hueleaf
