#include "engine/draw/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace hueleaf {
namespace {

// A 64 x 64 sprite whose alpha at each pixel comes from `alpha` (colour channels follow it).
std::shared_ptr<const Sprite> Painted(PixelFormat format, const std::function<std::uint8_t(int x, int y)>& alpha) {
    constexpr int kSize = 64;
    PixelBuffer pixels;
    pixels.width = pixels.height = kSize;
    pixels.format = format;
    pixels.stride = format == PixelFormat::Alpha8 ? kSize : kSize * 4;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.stride) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t a = alpha(x, y);
            if (format == PixelFormat::Alpha8) {
                pixels.bytes[static_cast<std::size_t>(y * kSize + x)] = a;
            } else {
                const std::uint32_t argb = static_cast<std::uint32_t>(a) * 0x01010101u;
                std::memcpy(&pixels.bytes[static_cast<std::size_t>(y * pixels.stride + 4 * x)], &argb, 4);
            }
        }
    return Sprite::Make("painted", std::move(pixels));
}

// Transparent beyond `radius` of the nearest point of the square inset by `radius` (a card with
// rounded corners).
std::uint8_t RoundedCard(int x, int y, float radius) {
    const float cx = std::clamp(x + 0.5f, radius, 64.0f - radius), cy = std::clamp(y + 0.5f, radius, 64.0f - radius);
    return std::hypot(x + 0.5f - cx, y + 0.5f - cy) < radius - 1.0f ? 255 : 0;
}

struct OpaqueCase {
    const char* name;
    PixelFormat format;
    std::function<std::uint8_t(int, int)> alpha;
    Rect expected;
};

TEST(SpriteTest, TheOpaquePartIsWhereNothingBelowCanShowThrough) {
    const Rect unit{0.0f, 0.0f, 1.0f, 1.0f}, none{0.0f, 0.0f, 0.0f, 0.0f};
    const OpaqueCase cases[] = {
        {"opaque colour", PixelFormat::Argb32Premultiplied, [](int, int) { return std::uint8_t{255}; }, unit},
        {"opaque shape", PixelFormat::Alpha8, [](int, int) { return std::uint8_t{255}; }, unit},
        {"half see-through", PixelFormat::Argb32Premultiplied, [](int, int) { return std::uint8_t{128}; }, none},
        {"a hole in the middle", PixelFormat::Argb32Premultiplied,
         [](int x, int y) { return std::uint8_t(x == 32 && y == 32 ? 0 : 255); }, none},
        {"a shape with a see-through corner", PixelFormat::Alpha8,
         [](int x, int y) { return std::uint8_t(x + y == 0 ? 0 : 255); }, none},
        // The corners need an inset of 4 pixels (where the corner circles' rim crosses the
        // diagonal), plus 2 kept clear for the smaller levels' blend: 6 of 64 on every side.
        {"rounded card", PixelFormat::Argb32Premultiplied, [](int x, int y) { return RoundedCard(x, y, 10.0f); },
         Rect{6.0f / 64.0f, 6.0f / 64.0f, 52.0f / 64.0f, 52.0f / 64.0f}},
    };
    for (const OpaqueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect opaque = Painted(c.format, c.alpha)->OpaqueUV();
        EXPECT_FLOAT_EQ(opaque.x, c.expected.x);
        EXPECT_FLOAT_EQ(opaque.y, c.expected.y);
        EXPECT_FLOAT_EQ(opaque.width, c.expected.width);
        EXPECT_FLOAT_EQ(opaque.height, c.expected.height);
    }
}

}  // namespace
}  // namespace hueleaf
