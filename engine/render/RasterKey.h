#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/DrawCommand.h"

namespace hueleaf {

class Sprite;

// Names one pre-rendered picture in the raster cache. Everything that changes the pixels is in
// the key; where on the frame the picture lands (whole pixels of translation) is not, so an item
// that moves by whole pixels reuses its raster.
struct RasterKey {
    enum class Kind : std::uint8_t {
        Shape,     // 8-bit alpha of the sprite over its quad (tinted with a solid at draw time)
        Tinted,    // a full-colour sprite over its quad, colours multiplied by the tint
        Gradient,  // the sprite's alpha (or colours) multiplied by a two-colour gradient
        Tile,      // one repetition of the sprite at a whole-pixel size, for repeating fills
        Source,    // the sprite's level itself as a cairo surface (no resampling)
    };

    Kind kind = Kind::Shape;
    const Sprite* sprite = nullptr;  // none: the whole quad is opaque
    std::size_t level = 0;
    // Shape, Tinted, Gradient: the unit square's map to the frame, with the translation reduced
    // to its fraction of a pixel (quantised). Tile: width and height in the first two entries.
    std::array<float, 6> quad{};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color tint = Color::White();     // rgb used by Tinted and Tile; alpha is applied when drawing
    GradientPaint gradient;          // Gradient only
    Vector2 gradientSize{};          // the rectangle's own size, so the angle is in its own space

    friend bool operator==(const RasterKey& a, const RasterKey& b);
};

struct RasterKeyHash {
    std::size_t operator()(const RasterKey& key) const;
};

}  // namespace hueleaf
