#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace hueleaf {

// A text label. It only holds what to show; the renderer lays out and rasterises the glyphs.
class Text final : public Graphic {
    HUELEAF_COMPONENT(Text)
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Height of a line in layout units.
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    [[nodiscard]] bool Bold() const { return _bold; }
    void SetBold(bool bold);
    // Break lines at the rectangle's width (otherwise a line runs on past it).
    [[nodiscard]] bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);

    void EmitDraw(const Affine2D& world, float alpha, DrawList& out) const override;
    void DescribeState(StateWriter& writer) const override;

private:
    std::string _text;
    int _fontSize = 40;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _bold = false;
    bool _wrap = true;
};

}  // namespace hueleaf
