#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace hueleaf {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIView;

// The small vocabulary every scene layout is written in: screens as canvases over the
// 1080 x 1920 reference layout, and rectangles placed from the reference's top-left corner
// (y downwards), as the art is drawn.
class LayoutKit {
public:
    // A root object with a canvas (drawn at `sortingOrder`) and a fade group.
    static GameObject* CanvasRoot(const std::string& name, int sortingOrder);
    // The height of the banner's strip along the bottom of the screen, in layout units: layouts keep
    // notices and controls above it.
    static constexpr float kBannerStrip = 160.0f;
    // The contrast every white label keeps against the face it sits on (WCAG AA for text).
    static constexpr float kTextContrast = 4.5f;
    // `colour`, darkened as much as it needs to reach kTextContrast with white: the face of a
    // pill that carries a white label, or a label on the game's pale paper.
    [[nodiscard]] static Color Legible(const Color& colour);
    // Fills the parent, inset by `inset` on every side.
    static void Stretch(RectTransform& rect, float inset = 0.0f);
    // Top-left corner at (x, y) from the parent's top-left, y downwards; fixed size.
    static void PlaceFromTop(RectTransform& rect, float x, float y, float width, float height);
    // Centred horizontally, top edge `y` below the parent's top.
    static void CentreFromTop(RectTransform& rect, float y, float width, float height);

    static Image* AddImage(const std::string& name, GameObject* parent, const Color& color);
    // An image showing the build's UI art `sprite` (e.g. "ui/title") under a tint, white by default.
    static Image* AddArt(const std::string& name, GameObject* parent, const std::string& sprite,
                         const Color& tint = Color::White());
    static Text* AddText(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                         const Color& color);
    // A coloured, tappable box with a centred label.
    static Button* AddButton(const std::string& name, GameObject* parent, const Color& color,
                             const std::string& label);

    // The back key on `view` presses `button`, exactly as a tap would (only while it takes taps).
    static void BackPresses(UIView& view, Button* button);

    // Colours from 0..255 channels, opaque unless told.
    [[nodiscard]] static Color Rgb(int r, int g, int b, int a = 255);
};

}  // namespace hueleaf
