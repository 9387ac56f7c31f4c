#include "game/base/CanvasHelper.h"

#include "engine/core/RectTransform.h"

namespace hueleaf {

bool CanvasHelper::CheckIsPivotInside(const RectTransform& rectTransform1, const RectTransform& rectTransform2) {
    // The pivot's normalised coordinates are used as a local point, as our layouts always have.
    const Vector2 pivot = rectTransform1.Pivot();
    const Vector2 world = rectTransform1.TransformPoint({pivot.x, pivot.y});
    // A rectangle scaled flat (say, at the start of a pop-in) contains nothing.
    return rectTransform2.ContainsWorldPoint(world);
}

bool CanvasHelper::CheckRectsOverlapping(const RectTransform& rect1, const RectTransform& rect2) {
    const auto corners1 = rect1.GetWorldCorners();
    const auto corners2 = rect2.GetWorldCorners();
    const Vector3 min1 = corners1[0], max1 = corners1[2];
    const Vector3 min2 = corners2[0], max2 = corners2[2];
    return min1.x <= max2.x && max1.x >= min2.x && min1.y <= max2.y && max1.y >= min2.y;
}

}  // namespace hueleaf
