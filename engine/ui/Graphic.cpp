/*
 * Gives drawn components a tint that counts its changes, and default hit and clip shapes taken
 * from their rectangle. HitTest maps the screen point through ToNormalized and accepts 0 to 1 on
 * both axes, edges included.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"
#include "engine/draw/DrawList.h"

namespace hueleaf {

void Graphic::SetColor(const Color& color) {
    // Exact comparison: colour equality's tolerance would swallow the small steps of a fade.
    if (_color.r == color.r && _color.g == color.g && _color.b == color.b && _color.a == color.a) return;
    _color = color;
    MarkChanged();
}

bool Graphic::ToNormalized(Vector2 screenPoint, Vector2& normalized) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return false;
    const Rect local = rect->GetRect();
    // Guards the divisions below; an empty rectangle cannot be hit.
    if (local.width <= 0.0f || local.height <= 0.0f) return false;
    Vector2 p;
    if (!rect->TryInverseTransformPoint(screenPoint, p)) return false;
    // With x = -50 and width 200, a local x of 50 gives 0.5.
    normalized = {(p.x - local.x) / local.width, (p.y - local.y) / local.height};
    return true;
}

void Graphic::PushMaskClip(const Affine2D& world, DrawList& out) const {
    out.PushClip(world, GetRectTransform()->GetRect());
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    Vector2 n;
    return ToNormalized(screenPoint, n) && n.x >= 0.0f && n.x <= 1.0f && n.y >= 0.0f && n.y <= 1.0f;
}

}  // namespace hueleaf
