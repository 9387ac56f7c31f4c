/*
 * Turns a screen point into the graphics under it, and an object into the part of it that can show
 * on screen. RaycastAll walks the sorted canvases and their graphics from the back of each list,
 * and IsHit filters each graphic, ending with InsideClips, which climbs the parents looking for a
 * mask or scroll viewport that excludes the point. VisibleWorldRect makes a similar climb but
 * narrows a rectangle instead of testing a point. Nothing is kept between calls.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

namespace {

// Rectangles that only touch do not overlap: x spans 0 to 10 and 10 to 20 give x0 = x1 = 10, so
// the result is empty, not a zero-width rectangle. Spans 0 to 10 and 6 to 20 give x = 6 and width
// 4.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Whether a component of the kind (answered by class C) on the node is active and passes the test.
template <class C>
bool AnyActive(const GameObject& node, std::uint32_t kind, const auto& test) {
    bool any = false;
    UIKinds::ForEach<const C>(node, kind, [&](const C* component) {
        // Once one component has passed, the short circuit skips the test for the rest.
        any = any || (component->IsActiveAndEnabled() && test(*component));
    });
    return any;
}

}  // namespace

std::vector<RaycastResult> UIRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = CanvasOrder::SortingCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = CanvasOrder::GraphicsOf(**canvas);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if (IsHit(**graphic, screenPoint))
                hits.push_back({*graphic, (*graphic)->GetGameObject(), *canvas, (*canvas)->SortingOrder()});
    }
    return hits;
}

bool UIRaycaster::IsHit(const Graphic& graphic, Vector2 screenPoint) {
    const GameObject* object = graphic.GetGameObject();
    return object != nullptr && graphic.RaycastTarget() && graphic.IsActiveAndEnabled() &&
           CanvasGroup::AllowsRaycasts(*object) && graphic.HitTest(screenPoint) && InsideClips(graphic, screenPoint);
}

bool UIRaycaster::InsideClips(const Graphic& graphic, Vector2 screenPoint) {
    const GameObject* object = graphic.GetGameObject();
    if (object == nullptr) return false;
    // A scroll view clips only what lies in its content; its other descendants ignore the
    // viewport.
    const auto outsideView = [&](const ScrollRect& view) {
        return view.IsInContent(*object) && !view.ViewportContains(screenPoint);
    };
    // Masks clip what is below them; a mask's own graphic is hit by its own shape.
    for (const GameObject* node = object->GetParent(); node != nullptr; node = node->GetParent()) {
        if (AnyActive<Mask>(*node, UIKinds::kMask, [&](const Mask& mask) { return !mask.Contains(screenPoint); })) return false;
        if (AnyActive<RectMask2D>(*node, UIKinds::kRectMask2D, [&](const RectMask2D& mask) { return !mask.Contains(screenPoint); }))
            return false;
        if (AnyActive<ScrollRect>(*node, UIKinds::kScrollRect, outsideView)) return false;
    }
    return true;
}

std::optional<Rect> UIRaycaster::VisibleWorldRect(const GameObject& object) {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return std::nullopt;
    std::optional<Rect> visible = Intersect(
        rect->WorldBounds(), {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    for (const GameObject* node = object.GetParent(); node != nullptr && visible; node = node->GetParent()) {
        const Rect bounds = node->GetRectTransform()->WorldBounds();
        // A mask without a graphic narrows nothing here. One with a graphic cuts by the node's
        // world bounds, not by the mask's shape.
        const bool clips = AnyActive<Mask>(*node, UIKinds::kMask, [](const Mask& m) { return m.MaskGraphic() != nullptr; }) ||
                           AnyActive<RectMask2D>(*node, UIKinds::kRectMask2D, [](const RectMask2D&) { return true; });
        if (clips) visible = Intersect(*visible, bounds);
        UIKinds::ForEach<const ScrollRect>(*node, UIKinds::kScrollRect, [&](const ScrollRect* view) {
            // The rectangle may have become empty at this node's mask or an earlier scroll view,
            // so it is checked again before it is dereferenced.
            if (visible && view->IsActiveAndEnabled() && view->IsInContent(object) && view->Viewport() != nullptr)
                visible = Intersect(*visible, view->Viewport()->WorldBounds());
        });
    }
    return visible;
}

}  // namespace hueleaf
