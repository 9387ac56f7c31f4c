/*
 * Compares the group's children and size with a snapshot from the last pass, so nothing is placed
 * while they match and no setting was changed. A pass runs in a fixed order: the fitter, then the
 * derived class's Arrange, then the snapshot. Derived classes supply PreferredSize and Arrange.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"

namespace hueleaf {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    if (GetGameObject() == nullptr) return children;
    for (const auto& child : GetGameObject()->Children())
        if (child->IsAlive() && child->ActiveSelf()) children.push_back(child->GetRectTransform());
    return children;
}

// Keys follow sibling order, so a reorder or a toggled child shows up as a difference. The token
// is only compared, never dereferenced.
std::vector<LayoutGroup::ChildKey> LayoutGroup::CurrentKeys() const {
    std::vector<ChildKey> keys;
    for (const RectTransform* child : LayoutChildren()) keys.push_back({child->Token().get(), child->Size()});
    return keys;
}

void LayoutGroup::RebuildIfChanged() {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    if (_dirty || rect->Size() != _lastSize || CurrentKeys() != _lastKeys) Rebuild();
}

void LayoutGroup::Rebuild() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    // The fitter goes first because AlignedStart reads the group's rectangle, which the fitter may
    // resize.
    ApplyFitter();
    Arrange(LayoutChildren());
    // Remember the state after placing: placing itself may resize the children (grid cells).
    _lastKeys = CurrentKeys();
    _lastSize = rect->Size();
    _dirty = false;
}

void LayoutGroup::ApplyFitter() {
    const auto* fitter = GetComponent<ContentSizeFitter>();
    if (fitter == nullptr) return;
    RectTransform* rect = GetRectTransform();
    const Vector2 preferred = PreferredSize();
    Vector2 size = rect->Size();
    if (fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize) size.x = preferred.x;
    if (fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize) size.y = preferred.y;
    rect->SetSize(size);
}

void LayoutGroup::PlaceTopLeft(RectTransform& child, float x, float y) {
    // Read before the anchors move; with both anchors on one point, the size delta is the full
    // size.
    const Vector2 size = child.Size();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The pivot's offset from the top-left corner, negated because y points up: a 100 x 40 child
    // with pivot (0.5, 0.5) at x = 10, y = 20 gets (60, -40).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

Vector2 LayoutGroup::AlignedStart(Vector2 content) const {
    const Rect own = GetRectTransform()->GetRect();
    // Negative when the content overflows the padded area; a non-zero share then moves the start
    // back past the padding.
    const float freeX = own.width - _padding.Horizontal() - content.x;
    const float freeY = own.height - _padding.Vertical() - content.y;
    return {_padding.Left + freeX * HorizontalShare(_childAlignment),
            _padding.Top + freeY * VerticalShareFromTop(_childAlignment)};
}

}  // namespace hueleaf
