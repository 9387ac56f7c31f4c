#pragma once

namespace hueleaf {

// Where content sits inside a rectangle: text in its label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Horizontal share (0 left, 0.5 centre, 1 right) and vertical share (0 top, 0.5 middle, 1 bottom).
[[nodiscard]] constexpr float HorizontalShare(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
[[nodiscard]] constexpr float VerticalShareFromTop(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

}  // namespace hueleaf
