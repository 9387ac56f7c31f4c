/*
 * Equality and hashing that let a RasterKey index a hashed container. Floats are compared exactly
 * and hashed by their bit patterns, with no tolerance, so values that should share a raster must
 * be rounded before they enter the key. The sprite counts by address, not by name or pixels.
 */
#include "engine/render/RasterKey.h"

#include <cstring>

namespace hueleaf {

namespace {
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

void Mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void MixFloat(std::size_t& h, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Mix(h, bits);
}
}  // namespace

bool operator==(const RasterKey& a, const RasterKey& b) {
    if (a.kind != b.kind || a.sprite != b.sprite || a.level != b.level || a.quad != b.quad || !(a.uv == b.uv) ||
        !SameColor(a.tint, b.tint))
        return false;
    // Gradient fields left over in a key of another kind don't make it a different picture.
    if (a.kind != RasterKey::Kind::Gradient) return true;
    return SameColor(a.gradient.color1, b.gradient.color1) && SameColor(a.gradient.color2, b.gradient.color2) &&
           a.gradient.angle == b.gradient.angle && a.gradientSize == b.gradientSize;
}

// tint.a and gradientSize stay out of the hash though operator== compares them, so keys differing
// only there collide and equality tells them apart.
std::size_t RasterKeyHash::operator()(const RasterKey& key) const {
    std::size_t h = static_cast<std::size_t>(key.kind);
    Mix(h, reinterpret_cast<std::uintptr_t>(key.sprite));
    Mix(h, key.level);
    for (float f : key.quad) MixFloat(h, f);
    for (float f : {key.uv.x, key.uv.y, key.uv.width, key.uv.height, key.tint.r, key.tint.g, key.tint.b}) MixFloat(h, f);
    if (key.kind == RasterKey::Kind::Gradient)
        for (float f : {key.gradient.color1.r, key.gradient.color1.g, key.gradient.color1.b, key.gradient.color1.a,
                        key.gradient.color2.r, key.gradient.color2.g, key.gradient.color2.b, key.gradient.color2.a,
                        key.gradient.angle})
            MixFloat(h, f);
    return h;
}

}  // namespace hueleaf
