#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

namespace hueleaf {

// What one entry of a draw list does. Push entries open a clip that holds until the matching Pop.
enum class DrawOp : std::uint8_t {
    Image,     // a sprite (or, without one, the plain rectangle) filled with the tint or gradient
    Text,      // a label laid out in the rectangle
    PushClip,  // later entries are cut to the rectangle
    PushMask,  // later entries are multiplied by the alpha of the sprite drawn over the rectangle
    Pop,       // ends the innermost PushClip or PushMask
};

// Two colours across the rectangle, replacing the flat tint's colour (the tint's alpha still
// applies). At 0 degrees color1 is on the left and color2 on the right; positive angles turn the
// direction counter-clockwise, so at 90 degrees color1 is at the bottom.
struct GradientPaint {
    bool enabled = false;
    Color color1 = Color::White();
    Color color2 = Color::Black();
    float angle = 0.0f;
};

// One entry of a draw list: plain data, compared field by field between frames to find what
// changed, so it holds values only (sprites are immutable and compared by identity).
struct DrawCommand {
    DrawOp op = DrawOp::Image;
    // Own space to world space (screen pixels, origin lower left, y up).
    Affine2D transform;
    // Where the entry sits in its own space.
    Rect rect;

    // Image and PushMask: the picture; none means the whole rectangle.
    std::shared_ptr<const Sprite> sprite;
    // Which part of the sprite covers the rectangle: (x, y) is the texture point at the lower-left
    // corner, (width, height) the span across it. Reaching past 0..1 repeats the sprite, which is
    // how tiled images and scrolling textures are drawn.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Image and Text: tint (full-colour sprites multiply their own colours by it) with the fade
    // groups' alpha already multiplied in.
    Color color = Color::White();
    GradientPaint gradient;
    // Image: when not empty, only this polygon is shown, in coordinates normalised to the
    // rectangle (0..1, y up); this is how filled images draw their fraction.
    std::vector<Vector2> fillPolygon;
    // Image: the fill shows nothing at all (fill amount 0).
    bool fillEmpty = false;

    // Text.
    std::string text;
    float fontSize = 40.0f;           // line height in own-space units
    float alignX = 0.5f;              // 0 left, 0.5 centre, 1 right
    float alignYFromTop = 0.5f;       // 0 top, 0.5 middle, 1 bottom
    bool bold = false;
    bool wrap = true;                 // break lines at the rectangle's width

    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// Exact equality of affine transforms (used to tell an unchanged entry from a moved one).
[[nodiscard]] bool SameTransform(const Affine2D& a, const Affine2D& b);

}  // namespace hueleaf
