/*
 * Turns pinches and Ctrl + wheel steps into a content scale, both through ZoomTo, and leaves plain
 * scrolling to ScrollRect.
 */
#include "engine/ui/PinchZoomView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"

namespace hueleaf {

float PinchZoomView::Scale() const {
    const RectTransform* content = Content();
    return content ? content->LocalScale().x : 1.0f;
}

void PinchZoomView::ZoomTo(float scale, Vector2 center) {
    RectTransform* content = Content();
    if (content == nullptr || std::isnan(scale)) return;
    // The inner max keeps the upper bound from dropping below the lower one, as std::clamp
    // requires: limits of 2 and 1 give 2.
    const float clamped = std::clamp(scale, _minScale, std::max(_minScale, _maxScale));
    // Scale() reads x alone, so all axes are compared; a non-uniform content is still made
    // uniform.
    if (clamped == Scale() && content->LocalScale() == Vector3{clamped, clamped, clamped}) return;
    // Keep the content point under the centre where it is on screen.
    const Vector2 anchor = content->InverseTransformPoint(center);
    content->SetLocalScale(clamped);
    // Scaling shifted the anchor on screen; the gap is measured in the parent's space, where the
    // local position lives.
    const Vector2 drift = ToContentParent(center) - ToContentParent(content->TransformPoint(anchor));
    content->SetLocalPosition(content->LocalPosition() + Vector3{drift.x, drift.y, 0.0f});
    StopMovement();
    ClampIfNeeded();
    ScaleChanged.Invoke(content->LocalScale());
    NotifyMoved();
}

void PinchZoomView::OnPinch(PinchEventData& eventData) {
    if (Content() == nullptr) return;
    // Fingers moving together pan, spreading zooms; pan first so the zoom is about where they are now.
    MoveContent(ToContentParent(eventData.Center) - ToContentParent(eventData.Center - eventData.CenterDelta));
    ZoomTo(Scale() * eventData.ScaleFactor, eventData.Center);
    // ZoomTo returns before its own clamping when the scale is unchanged, and the pan above still
    // needs it.
    ClampIfNeeded();
}

void PinchZoomView::OnScroll(PointerEventData& eventData) {
    if (!eventData.Ctrl) {
        ScrollRect::OnScroll(eventData);
        return;
    }
    // Exponential, so opposite turns cancel: with a step of 1.1, two notches up multiply by 1.21
    // and two down divide by it.
    ZoomTo(Scale() * std::pow(_wheelZoomStep, eventData.ScrollDelta.y), eventData.Position);
}

void PinchZoomView::DescribeState(StateWriter& writer) const {
    ScrollRect::DescribeState(writer);
    writer.Set("scale", Scale());
}

}  // namespace hueleaf
