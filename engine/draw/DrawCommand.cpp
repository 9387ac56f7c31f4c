/*
 * Compares draw entries exactly, field by field, with no tolerance for tiny float differences. A
 * field added to DrawCommand must be added to operator== too, or a change in it goes unnoticed.
 */
#include "engine/draw/DrawCommand.h"

namespace hueleaf {

bool SameTransform(const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

namespace {
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameGradient(const GradientPaint& a, const GradientPaint& b) {
    if (a.enabled != b.enabled) return false;
    // Colours and angle count only while the gradient is on, so leftovers in two disabled
    // gradients don't make entries differ.
    return !a.enabled || (SameColor(a.color1, b.color1) && SameColor(a.color2, b.color2) && a.angle == b.angle);
}
}  // namespace

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.op == b.op && SameTransform(a.transform, b.transform) && a.rect == b.rect && a.sprite == b.sprite &&
           a.uv == b.uv && SameColor(a.color, b.color) && SameGradient(a.gradient, b.gradient) &&
           a.fillPolygon == b.fillPolygon && a.fillEmpty == b.fillEmpty && a.text == b.text &&
           a.fontSize == b.fontSize && a.alignX == b.alignX && a.alignYFromTop == b.alignYFromTop &&
           a.bold == b.bold && a.wrap == b.wrap;
}

}  // namespace hueleaf
