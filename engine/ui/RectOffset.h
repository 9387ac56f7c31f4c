#pragma once

namespace hueleaf {

// Padding inside a layout rectangle, in its own units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    [[nodiscard]] float Horizontal() const { return Left + Right; }
    [[nodiscard]] float Vertical() const { return Top + Bottom; }
};

}  // namespace hueleaf
