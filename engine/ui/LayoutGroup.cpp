/*
 * Decides when a group's children must be placed again and remembers where they landed, so that a
 * caller can ask for just those in an area. A pass fits the group's own size, hands the active
 * children to the derived Arrange, then records their keys, extents, the group's size and the
 * children version. The next check and ChildrenIn compare against these records. Setters only
 * raise the dirty flag; the placing waits for the next pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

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

std::vector<LayoutGroup::ChildKey> LayoutGroup::CurrentKeys() const {
    std::vector<ChildKey> keys;
    // The token address is only compared, as the child's identity. Keys compare in sibling order,
    // so swapping two children of equal size still counts as a change.
    for (const RectTransform* child : LayoutChildren()) keys.push_back({child->Token().get(), child->Size()});
    return keys;
}

void LayoutGroup::RebuildIfChanged() {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    // Nothing about the children moved since they were last compared: an idle frame of a list of
    // thousands compares nothing.
    if (!_dirty && rect->Size() == _lastSize && GetGameObject()->ChildrenVersion() == _checkedVersion) return;
    // A new version alone does not prove a layout change, so the keys decide. They are tested last
    // because building them walks every child.
    if (_dirty || rect->Size() != _lastSize || CurrentKeys() != _lastKeys) {
        Rebuild();
        return;
    }
    // Without this, an unchanged group would build its keys again every frame and IsCurrent would
    // stay false.
    _checkedVersion = GetGameObject()->ChildrenVersion();
}

void LayoutGroup::Rebuild() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    // Comes before Arrange, which places the children in whatever rectangle the fitter leaves.
    ApplyFitter();
    Arrange(LayoutChildren());
    // Remember the state after placing: placing itself may resize the children (grid cells).
    _lastKeys = CurrentKeys();
    _lastSize = rect->Size();
    _dirty = false;
    KeepPlacement();
    _checkedVersion = GetGameObject()->ChildrenVersion();
}

void LayoutGroup::KeepPlacement() {
    _placed.clear();
    _placedStart.clear();
    _placedEnd.clear();
    std::vector<Rect> rects;
    for (const RectTransform* child : LayoutChildren()) {
        const Vector3 at = child->LocalPosition();
        const Rect own = child->GetRect();
        rects.push_back({own.x + at.x, own.y + at.y, own.width, own.height});
        _placed.push_back(child->GetGameObject());
    }
    const auto runs = [&](bool down) {
        for (std::size_t i = 1; i < rects.size(); ++i) {
            const Rect& a = rects[i - 1];
            const Rect& b = rects[i];
            // Equal edges pass, so cells sharing a row still run down. The binary searches in
            // ChildrenIn need both edges sorted.
            if (down ? (b.yMax() > a.yMax() || b.y > a.y) : (b.x < a.x || b.xMax() < a.xMax())) return false;
        }
        return true;
    };
    _placedDown = runs(true);
    _placedOrdered = _placedDown || runs(false);
    if (!_placedOrdered) return;
    for (const Rect& r : rects) {
        // Down: distances below the group's origin, so both edges grow with the sibling index.
        _placedStart.push_back(_placedDown ? -r.yMax() : r.x);
        _placedEnd.push_back(_placedDown ? -r.y : r.xMax());
    }
}

bool LayoutGroup::IsCurrent() const {
    const RectTransform* rect = GetRectTransform();
    return !_dirty && rect != nullptr && rect->Size() == _lastSize && GetGameObject()->ChildrenVersion() == _checkedVersion;
}

// On false `out` is left untouched; true with an empty span means no child reaches into the area.
// The span points into _placed, so the next Rebuild invalidates it.
bool LayoutGroup::ChildrenIn(const Rect& area, std::span<const GameObject* const>& out) const {
    if (!_placedOrdered || !IsCurrent()) return false;
    // Three children 100 high with gaps of 10 start at 0, 110, 220 and end at 100, 210, 320. An
    // area from 105 to 250 below the origin gives first = 1 and last = 3: the second and third
    // child.
    const float from = _placedDown ? -area.yMax() : area.x;
    const float to = _placedDown ? -area.y : area.xMax();
    // The first child ending past `from`, and the first one starting at or past `to`.
    const auto first = std::upper_bound(_placedEnd.begin(), _placedEnd.end(), from) - _placedEnd.begin();
    const auto last = std::lower_bound(_placedStart.begin(), _placedStart.end(), to) - _placedStart.begin();
    out = last > first ? std::span<const GameObject* const>(_placed.data() + first, static_cast<std::size_t>(last - first))
                       : std::span<const GameObject* const>();
    return true;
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
    // Read before the anchors change, because a stretched child's size depends on them. With both
    // anchors on one point, the size delta is the size itself.
    const Vector2 size = child.Size();
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // A 100 x 50 child with a centred pivot placed at (10, 20) gets the anchored position (60,
    // -45).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

Vector2 LayoutGroup::AlignedStart(Vector2 content) const {
    const Rect own = GetRectTransform()->GetRect();
    // Content larger than the padded area makes the free space negative, so any share above zero
    // moves the block's start out over the padding.
    const float freeX = own.width - _padding.Horizontal() - content.x;
    const float freeY = own.height - _padding.Vertical() - content.y;
    return {_padding.Left + freeX * HorizontalShare(_childAlignment),
            _padding.Top + freeY * VerticalShareFromTop(_childAlignment)};
}

}  // namespace hueleaf
