#pragma once

namespace hueleaf {

class RectTransform;

// Rectangle tests on layout rectangles in world (screen) space.
class CanvasHelper {
public:
    // Whether the pivot of `rectTransform1`, taken to world space, lies inside `rectTransform2`.
    [[nodiscard]] static bool CheckIsPivotInside(const RectTransform& rectTransform1, const RectTransform& rectTransform2);
    // Whether the two world rectangles overlap; rectangles that only share an edge overlap.
    [[nodiscard]] static bool CheckRectsOverlapping(const RectTransform& rect1, const RectTransform& rect2);
};

}  // namespace hueleaf
