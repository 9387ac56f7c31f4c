#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf {

// How a pixel buffer stores its pixels. Shapes (picture regions, icons drawn in one colour) are
// 8-bit alpha masks tinted at draw time; full-colour art is premultiplied ARGB in native-endian
// 32-bit words, the layout cairo and pixman use.
enum class PixelFormat { Alpha8, Argb32Premultiplied };

struct PixelBuffer {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    PixelFormat format = PixelFormat::Alpha8;
    std::vector<std::uint8_t> bytes;

    // Alpha of pixel (x, y) from 0 to 255; 0 outside the buffer.
    [[nodiscard]] std::uint8_t AlphaAt(int x, int y) const;
};

}  // namespace hueleaf
