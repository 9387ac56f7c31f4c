/*
 * Tests whether a screen point passes the clip; without a RectTransform every point does.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"

namespace hueleaf {

bool RectMask2D::Contains(Vector2 screenPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect == nullptr || rect->ContainsWorldPoint(screenPoint);
}

}  // namespace hueleaf
