#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace hueleaf {

class GameObject;
class RectTransform;

// Places the active direct children of its object. It re-runs before drawing (LateUpdate) only
// when something it depends on changed: the children, their order, active flags or sizes, its own
// size, or one of its settings. Placed children are anchored at the group's top-left corner. A
// ContentSizeFitter on the same object is applied first, so a scroll content grows with its cells.
class LayoutGroup : public Component {
public:
    [[nodiscard]] const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Lays out now if anything changed since the last pass.
    void RebuildIfChanged();
    // Lays out now.
    void Rebuild();
    // The size that holds every child with padding and spacing (what a fitter gives the group).
    [[nodiscard]] virtual Vector2 PreferredSize() const = 0;
    // The laid-out children that reach into `area` (the group's own space), in sibling order, when
    // the placement is current and runs down (or across) in that order; otherwise false, and the
    // caller looks at every child. A list of thousands of cells draws only those in view.
    [[nodiscard]] bool ChildrenIn(const Rect& area, std::span<const GameObject* const>& out) const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void LateUpdate() override { RebuildIfChanged(); }
    // Places `children` in the group's current rectangle.
    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
    void SetDirty() { _dirty = true; }

    // Active direct children, in sibling order.
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y): x from the group's left edge rightwards, y from its
    // top edge downwards; keeps the child's size and pivot.
    static void PlaceTopLeft(RectTransform& child, float x, float y);
    // Where a block of `content` size starts inside the padded area, by the child alignment.
    [[nodiscard]] Vector2 AlignedStart(Vector2 content) const;

private:
    struct ChildKey {
        const void* token;
        Vector2 size;
        friend bool operator==(const ChildKey&, const ChildKey&) = default;
    };
    [[nodiscard]] std::vector<ChildKey> CurrentKeys() const;
    void ApplyFitter();
    // Keeps where each child was placed, for ChildrenIn.
    void KeepPlacement();
    [[nodiscard]] bool IsCurrent() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _dirty = true;
    std::vector<ChildKey> _lastKeys;
    Vector2 _lastSize{};
    // The children version the keys were last compared at.
    std::uint64_t _checkedVersion = 0;
    // The placed children and their extents along the axis they run in (down: y from the top;
    // across: x), both edges never going back.
    std::vector<const GameObject*> _placed;
    std::vector<float> _placedStart;
    std::vector<float> _placedEnd;
    bool _placedDown = true;
    bool _placedOrdered = false;
};

}  // namespace hueleaf
