/*
 * Stores a label's text and style and turns them into one text draw command per EmitDraw. The
 * setters call MarkChanged after storing a value; SetText does so only when the string differs.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/draw/DrawList.h"

namespace hueleaf {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkChanged();
}

void Text::SetFontSize(int size) {
    _fontSize = size;
    MarkChanged();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    MarkChanged();
}

void Text::SetBold(bool bold) {
    _bold = bold;
    MarkChanged();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    MarkChanged();
}

void Text::EmitDraw(const Affine2D& world, float alpha, DrawList& out) const {
    // An empty label adds no command at all.
    if (_text.empty()) return;
    DrawCommand& command = out.AddText(world, GetRectTransform()->GetRect(), _text, static_cast<float>(_fontSize),
                                       GetColor().Faded(alpha));
    // The shares come from the anchor's column and row: MiddleRight is 5, so alignX is 5 % 3 * 0.5
    // = 1 and alignYFromTop is 5 / 3 * 0.5 = 0.5.
    command.alignX = HorizontalShare(_alignment);
    command.alignYFromTop = VerticalShareFromTop(_alignment);
    command.bold = _bold;
    command.wrap = _wrap;
}

void Text::DescribeState(StateWriter& writer) const { writer.Set("text", _text); }

}  // namespace hueleaf
