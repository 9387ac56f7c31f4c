/*
 * Reads one pixel's alpha, giving 0 outside the buffer.
 */
#include "engine/draw/PixelBuffer.h"

#include <cstring>

namespace hueleaf {

std::uint8_t PixelBuffer::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * stride;
    if (format == PixelFormat::Alpha8) return row[x];
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    // Alpha is the top byte: 0x80FF0000 gives 0x80, or 128.
    return static_cast<std::uint8_t>(pixel >> 24);
}

}  // namespace hueleaf
