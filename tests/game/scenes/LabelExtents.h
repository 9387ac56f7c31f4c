#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hueleaf {

class GameObject;
class Text;
class TextRasterizer;

namespace testing {

// Where the labels of a screen really end up: each active label's block of lines, measured with
// the renderer's own text layout (font, size, wrapping, alignment), in world units. Faults() names
// two labels whose blocks overlap and a label that runs out of the pill (the image) it sits on.
class LabelExtents {
public:
    struct Label {
        const Text* text = nullptr;
        std::string path;
        Rect box;
    };

    // Share of the font size a label keeps clear of its pill's left and right edges.
    static constexpr float kSidePadding = 0.3f;

    // `pixelsPerUnit`: the screen's scale over the reference layout (1 at 1080 x 1920, 1/3 at
    // 360 x 640), since glyphs are laid out at the pixel size the screen needs.
    [[nodiscard]] static std::vector<Label> Measure(const GameObject& root, TextRasterizer& rasterizer,
                                                    float pixelsPerUnit = 1.0f);
    // Labels that show the same text at the same place are one label's state faces, not a clash.
    [[nodiscard]] static std::vector<std::string> Faults(const GameObject& root, TextRasterizer& rasterizer,
                                                         float pixelsPerUnit = 1.0f);

    // Labels under `minimum` (WCAG AA's 4.5) against what they are drawn on: the tint of the pill
    // they sit on, or the pale paper of the screens. A white label on untinted art (the art's own
    // colours are its face) is not measured.
    [[nodiscard]] static std::vector<std::string> ContrastFaults(const GameObject& root, float minimum);
    // Labels drawn smaller than `minimumPixels` at `pixelsPerUnit`.
    [[nodiscard]] static std::vector<std::string> SizeFaults(const GameObject& root, float pixelsPerUnit,
                                                             float minimumPixels);

private:
    [[nodiscard]] static std::string Overflow(const Label& label);
};

}  // namespace testing
}  // namespace hueleaf
