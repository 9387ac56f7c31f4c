#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace hueleaf {

// The window (or device screen) the canvases are drawn into, in pixels, origin lower left, y up.
// The app sets it from the window size, `--size` and `--safe-area`; canvases lay the portrait
// reference layout into it.
class Screen {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    // The layout of a screen wider than 4:3, for the canvases that have one: 16:9, as tall as the
    // portrait layout is wide plus room for a column of the same width beside it.
    static constexpr float kLandscapeWidth = 2160.0f;
    static constexpr float kLandscapeHeight = 1215.0f;
    // The smallest window the game opens or can be resized to. The screens' smallest text is
    // kSmallestFontSize units: at 720 / 1920 of the reference that is 12 pixels, and every wider
    // or taller window draws it larger.
    static constexpr int kMinimumWindowWidth = 420;
    static constexpr int kMinimumWindowHeight = 720;
    static constexpr int kSmallestFontSize = 32;
    // Reference units to pixels in the smallest window, whichever layout a canvas takes there.
    [[nodiscard]] static constexpr float SmallestWindowScale() {
        const float portrait = static_cast<float>(kMinimumWindowHeight) / kReferenceHeight;
        const float width = static_cast<float>(kMinimumWindowWidth) / kReferenceWidth;
        return width < portrait ? width : portrait;
    }

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Also resets the safe area to the whole screen; set a safe area after the size.
    static void SetSize(int width, int height);
    // The part of the screen free of cut-outs and system bars (x, y, width, height; lower-left origin).
    [[nodiscard]] static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // Scale from reference pixels to screen pixels: the whole reference layout fits (letterbox).
    [[nodiscard]] static float ReferenceScale();
    // Wider than 4:3.
    [[nodiscard]] static bool IsLandscape();
    // The reference size of a canvas that follows the orientation (the portrait one otherwise),
    // and the scale that fits it into the screen.
    [[nodiscard]] static Vector2 LayoutSize(bool followsOrientation);
    [[nodiscard]] static float LayoutScale(bool followsOrientation);
    // The screen rectangle the reference layout occupies, centred.
    [[nodiscard]] static Rect ReferenceRect();
    // A point given in reference pixels with the origin at the top left, y down (like a
    // screenshot, as driver scripts write them), in screen pixels; and back.
    [[nodiscard]] static Vector2 FromReferenceTopLeft(Vector2 reference);
    [[nodiscard]] static Vector2 ToReferenceTopLeft(Vector2 screen);

    // Grows on every change, so canvases re-fit only when the screen changed.
    [[nodiscard]] static std::uint64_t Version();
};

}  // namespace hueleaf
