/*
 * Lays children out along one axis fixed at construction. BlockSize measures them as a single
 * block; PreferredSize adds the padding to it, while Arrange aligns the block and steps a cursor
 * through it.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace hueleaf {

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}

Vector2 LinearLayoutGroup::BlockSize(const std::vector<RectTransform*>& children) const {
    float along = 0.0f, across = 0.0f;
    for (const RectTransform* child : children) {
        const Vector2 size = child->Size();
        along += _vertical ? size.y : size.x;
        across = std::max(across, _vertical ? size.x : size.y);
    }
    // Spacing lies between children only: widths 30, 50 and 20 with spacing 5 give 110. The check
    // also keeps size() - 1 from wrapping on an empty list.
    if (children.size() > 1) along += _spacing * static_cast<float>(children.size() - 1);
    return _vertical ? Vector2{across, along} : Vector2{along, across};
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const Vector2 block = BlockSize(LayoutChildren());
    return {block.x + Padding().Horizontal(), block.y + Padding().Vertical()};
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    const Vector2 block = BlockSize(children);
    const Vector2 start = AlignedStart(block);
    float cursor = _vertical ? start.y : start.x;
    for (RectTransform* child : children) {
        const Vector2 size = child->Size();
        if (_vertical) {
            // The widest child has no slack here; narrower ones shift by their share of the
            // difference.
            PlaceTopLeft(*child, start.x + (block.x - size.x) * HorizontalShare(ChildAlignment()), cursor);
            cursor += size.y + _spacing;
        } else {
            PlaceTopLeft(*child, cursor, start.y + (block.y - size.y) * VerticalShareFromTop(ChildAlignment()));
            cursor += size.x + _spacing;
        }
    }
}

}  // namespace hueleaf
