#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace hueleaf {

namespace {

constexpr int kSmallestLevelSide = 16;

int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Alpha8 ? 1 : 4; }

// Box-filters a level down to half its size (odd edges clamp), channel by channel. Premultiplied
// pixels average correctly without unpremultiplying.
PixelBuffer HalfSize(const PixelBuffer& source) {
    const int bpp = BytesPerPixel(source.format);
    PixelBuffer half;
    half.format = source.format;
    half.width = std::max(1, source.width / 2);
    half.height = std::max(1, source.height / 2);
    // Rows padded to 4 bytes: the stride cairo needs to draw straight from the level's pixels.
    half.stride = (half.width * bpp + 3) & ~3;
    half.bytes.assign(static_cast<std::size_t>(half.stride) * half.height, 0);
    for (int y = 0; y < half.height; ++y) {
        const int y0 = std::min(2 * y, source.height - 1), y1 = std::min(2 * y + 1, source.height - 1);
        const std::uint8_t* r0 = source.bytes.data() + static_cast<std::size_t>(y0) * source.stride;
        const std::uint8_t* r1 = source.bytes.data() + static_cast<std::size_t>(y1) * source.stride;
        std::uint8_t* out = half.bytes.data() + static_cast<std::size_t>(y) * half.stride;
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, source.width - 1) * bpp, x1 = std::min(2 * x + 1, source.width - 1) * bpp;
            for (int c = 0; c < bpp; ++c)
                out[x * bpp + c] = static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    return half;
}

}  // namespace

Sprite::Sprite(std::string name, PixelBuffer full) : _name(std::move(name)) {
    if (full.width <= 0 || full.height <= 0) throw std::invalid_argument("Sprite \"" + _name + "\" has no pixels");
    if (full.stride < full.width * BytesPerPixel(full.format) ||
        full.bytes.size() < static_cast<std::size_t>(full.stride) * full.height)
        throw std::invalid_argument("Sprite \"" + _name + "\" has a pixel buffer smaller than its size");
    _levels.push_back(std::move(full));
    while (_levels.back().width > kSmallestLevelSide && _levels.back().height > kSmallestLevelSide)
        _levels.push_back(HalfSize(_levels.back()));
}

std::size_t Sprite::LevelIndexFor(float scale) const {
    std::size_t index = 0;
    float levelScale = 1.0f;
    while (index + 1 < _levels.size() && levelScale * 0.5f >= scale) {
        levelScale *= 0.5f;
        ++index;
    }
    return index;
}

float Sprite::AlphaAtUV(float u, float v) const {
    const PixelBuffer& full = _levels.front();
    const int x = static_cast<int>(std::floor(u * full.width));
    // v grows upwards; rows are stored top first.
    const int y = static_cast<int>(std::floor((1.0f - v) * full.height));
    return full.AlphaAt(std::clamp(x, 0, full.width - 1), std::clamp(y, 0, full.height - 1)) / 255.0f;
}

std::size_t Sprite::ByteSize() const {
    std::size_t total = 0;
    for (const auto& level : _levels) total += level.bytes.size();
    return total;
}

}  // namespace hueleaf
