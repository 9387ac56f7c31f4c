/*
 * Places a canvas among the canvases above it and fits a root one to the screen. ParentCanvas
 * walks up the object tree, and the sorting, visibility and root tests all build on it. Changes
 * that affect draw order are reported to TreeVersion, which is part of the key CanvasOrder keeps
 * its list under.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

Canvas* Canvas::ParentCanvas() const {
    const GameObject* owner = GetGameObject();
    for (GameObject* object = owner ? owner->GetParent() : nullptr; object != nullptr; object = object->GetParent())
        if (auto* canvas = UIKinds::First<Canvas>(*object, UIKinds::kCanvas)) return canvas;
    return nullptr;
}

// Climbs until a canvas overrides sorting or has no parent. With root A, plain B inside it and
// overriding C inside B, B yields A and C yields itself.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->_overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) break;
        canvas = parent;
    }
    return canvas;
}

void Canvas::SetSortingOrder(int order) {
    // An unchanged value must not bump the tree version, or the kept canvas order would be
    // collected again for nothing.
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    TreeVersion::Changed();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    if (overrideSorting == _overrideSorting) return;
    _overrideSorting = overrideSorting;
    TreeVersion::Changed();
}

bool Canvas::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Canvas* parent = ParentCanvas(); parent != nullptr; parent = parent->ParentCanvas())
        if (!parent->IsEnabled()) return false;
    return true;
}

void Canvas::ApplyScreenLayout() {
    // Recorded before the early return, so a nested or unscaled canvas does not come back here
    // from every LateUpdate.
    _fittedScreenVersion = Screen::Version();
    RectTransform* rect = GetRectTransform();
    if (!_scaleWithScreen || rect == nullptr || !IsRootCanvas()) return;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(Screen::LayoutSize(_followsOrientation));
    rect->SetLocalRotation(0.0f);
    // A root canvas normally is a scene root; under a plain object, undo that object's transform.
    const RectTransform* parent = rect->Parent();
    const float parentScale = parent ? parent->LossyScale().x : 1.0f;
    const float scale = Screen::LayoutScale(_followsOrientation);
    // Dividing cancels the parent's scale: a layout scale of 0.5 under a parent scaled by 2 gives
    // a local 0.25. A zero parent scale cannot be divided out, so the plain scale is used.
    rect->SetLocalScale(parentScale != 0.0f ? scale / parentScale : scale);
    rect->SetPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f});
}

void Canvas::SetFollowsOrientation(bool follows) {
    _followsOrientation = follows;
    if (IsActiveAndEnabled()) ApplyScreenLayout();
}

void Canvas::LateUpdate() {
    if (_fittedScreenVersion != Screen::Version()) ApplyScreenLayout();
}

void Canvas::DescribeState(StateWriter& writer) const {
    writer.Set("enabled", IsEnabled());
    writer.Set("sortingOrder", _sortingOrder);
}

}  // namespace hueleaf
