/*
 * Turns one full-size picture into everything drawing later asks of it. The constructor checks the
 * buffer, works out which part is opaque throughout, then halves the picture repeatedly into a
 * list of levels, full size first. That order matters, because the opaque part is measured on the
 * full pixels before they are moved into the list. The remaining methods only read the list: one
 * picks a level for a scale, one samples alpha from the full level, one adds up memory.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace hueleaf {

namespace {

// Halving stops once either side is this small, so the other may still be long: 100 x 40 gives 50
// x 20, then 25 x 10, and ends there.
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
        // An odd side rounds down: 17 rows become 8, which read rows 0 to 15. The clamp keeps a
        // source one pixel high or wide from being read past its end.
        const int y0 = std::min(2 * y, source.height - 1), y1 = std::min(2 * y + 1, source.height - 1);
        const std::uint8_t* r0 = source.bytes.data() + static_cast<std::size_t>(y0) * source.stride;
        const std::uint8_t* r1 = source.bytes.data() + static_cast<std::size_t>(y1) * source.stride;
        std::uint8_t* out = half.bytes.data() + static_cast<std::size_t>(y) * half.stride;
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, source.width - 1) * bpp, x1 = std::min(2 * x + 1, source.width - 1) * bpp;
            // The sum is an int, so four bytes cannot overflow it, and the added 2 rounds to
            // nearest: 255, 255, 255 and 254 give 1021 / 4 = 255.
            for (int c = 0; c < bpp; ++c)
                out[x * bpp + c] = static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    return half;
}

// A level's pixels blend into their neighbours' when halved and resampled: an inset opaque part
// is kept this many full-size pixels clear of the see-through ones.
constexpr int kOpaqueMargin = 2;

bool Opaque(const PixelBuffer& pixels, int x, int y) { return pixels.AlphaAt(x, y) == 255; }

// ANDs a row's alphas together, which leaves 0xFF only if each of them was 255, and gives up after
// the first row that fails.
bool AllOpaque(const PixelBuffer& pixels) {
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.stride;
        unsigned all = 0xFF;
        if (pixels.format == PixelFormat::Alpha8) {
            for (int x = 0; x < pixels.width; ++x) all &= row[x];
        } else {
            for (int x = 0; x < pixels.width; ++x) {
                // Copied as a whole word so that the shift finds alpha in the top byte on either
                // byte order.
                std::uint32_t pixel;
                std::memcpy(&pixel, row + 4 * x, 4);
                all &= pixel >> 24;
            }
        }
        if (all != 0xFF) return false;
    }
    return true;
}

// The smallest inset from all four edges leaving only opaque pixels, or -1 when none does. A row
// needs an inset as large as the see-through pixels nearest its middle on either side.
int OpaqueInset(const PixelBuffer& pixels) {
    const int middle = pixels.width / 2;
    const int most = std::min(pixels.width, pixels.height) / 2;
    std::vector<int> need(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        if (!Opaque(pixels, middle, y)) {
            // An inset that is never tried, so this row can only be cut away by an inset larger
            // than its distance from the top or bottom.
            need[static_cast<std::size_t>(y)] = most + 1;
            continue;
        }
        int left = middle, right = middle;
        while (left > 0 && Opaque(pixels, left - 1, y)) --left;
        while (right + 1 < pixels.width && Opaque(pixels, right + 1, y)) ++right;
        // With 10 columns, of which 0, 1 and 9 are see-through, the run around column 5 spans 2 to
        // 8, so the row needs max(2, 1) = 2.
        need[static_cast<std::size_t>(y)] = std::max(left, pixels.width - 1 - right);
    }
    // Staying below half the shorter side keeps the rectangle from becoming empty and keeps the
    // middle column inside it.
    for (int inset = 0; inset < most; ++inset) {
        bool fits = true;
        for (int y = inset; y < pixels.height - inset && fits; ++y) fits = need[static_cast<std::size_t>(y)] <= inset;
        if (fits) return inset;
    }
    return -1;
}

Rect OpaquePart(const PixelBuffer& pixels) {
    if (AllOpaque(pixels)) return {0.0f, 0.0f, 1.0f, 1.0f};
    if (pixels.format == PixelFormat::Alpha8) return {};
    const int inset = OpaqueInset(pixels);
    if (inset < 0) return {};
    // A 64 x 64 picture with inset 6 gets margin 8 and keeps 48 pixels, so the result is 0.125,
    // 0.125, 0.75, 0.75. Equal margins above and below make the flip between rows and v
    // irrelevant.
    const int margin = inset + kOpaqueMargin;
    const int width = pixels.width - 2 * margin, height = pixels.height - 2 * margin;
    if (width <= 0 || height <= 0) return {};
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    return {static_cast<float>(margin) / w, static_cast<float>(margin) / h, static_cast<float>(width) / w,
            static_cast<float>(height) / h};
}

}  // namespace

Sprite::Sprite(std::string name, PixelBuffer full) : _name(std::move(name)) {
    if (full.width <= 0 || full.height <= 0) throw std::invalid_argument("Sprite \"" + _name + "\" has no pixels");
    // The code below reads rows through raw pointers, so the stride and byte count must hold
    // before any pixel is touched.
    if (full.stride < full.width * BytesPerPixel(full.format) ||
        full.bytes.size() < static_cast<std::size_t>(full.stride) * full.height)
        throw std::invalid_argument("Sprite \"" + _name + "\" has a pixel buffer smaller than its size");
    _opaqueUV = OpaquePart(full);
    _levels.push_back(std::move(full));
    while (_levels.back().width > kSmallestLevelSide && _levels.back().height > kSmallestLevelSide)
        _levels.push_back(HalfSize(_levels.back()));
}

// Steps down while the next level still covers the scale: 0.3 stops at level 1 (half size), and
// exactly 0.25 reaches level 2 if there is one. Scales above a half use the full level, and zero
// uses the last.
std::size_t Sprite::LevelIndexFor(float scale) const {
    std::size_t index = 0;
    float levelScale = 1.0f;
    while (index + 1 < _levels.size() && levelScale * 0.5f >= scale) {
        levelScale *= 0.5f;
        ++index;
    }
    return index;
}

// Coordinates on or past the border are pulled to the nearest edge pixel: u = 1 gives x = width,
// which is clamped to the last column.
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
