#include "engine/ui/Text.h"

#include "engine/core/StateWriter.h"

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

void Text::DescribeState(StateWriter& writer) const { writer.Set("text", _text); }

}  // namespace hueleaf
