#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"

namespace hueleaf {

bool RectMask2D::Contains(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return true;
    const Affine2D toWorld = rect->LocalToWorld();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;
    return rect->GetRect().Contains(toWorld.Inverse().Apply(screenPoint));
}

}  // namespace hueleaf
