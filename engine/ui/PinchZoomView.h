#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPinchHandler.h"
#include "engine/ui/ScrollRect.h"

namespace hueleaf {

// A scroll view whose content also zooms: two fingers pinch about the point between them, Ctrl +
// wheel and trackpad zoom gestures zoom about the pointer. The content's uniform local scale stays
// between MinScale and MaxScale. A one-finger drag pans the zoomed content; a tap that does not
// move still reaches the buttons in the content.
class PinchZoomView final : public ScrollRect, public IPinchHandler {
    HUELEAF_COMPONENT(PinchZoomView)
public:
    [[nodiscard]] float MinScale() const { return _minScale; }
    void SetMinScale(float scale) { _minScale = scale; }
    [[nodiscard]] float MaxScale() const { return _maxScale; }
    void SetMaxScale(float scale) { _maxScale = scale; }
    // Zoom factor per wheel step with Ctrl held.
    [[nodiscard]] float WheelZoomStep() const { return _wheelZoomStep; }
    void SetWheelZoomStep(float factor) { _wheelZoomStep = factor; }

    // The content's current scale (its local x scale; the view keeps it uniform).
    [[nodiscard]] float Scale() const;
    // Scales the content to `scale` (clamped) keeping the screen point `center` fixed over the same
    // content point, then keeps the content inside the viewport as the movement type asks.
    void ZoomTo(float scale, Vector2 center);
    // Raised with the content's new local scale whenever a zoom of this view changed it.
    Event<Vector3> ScaleChanged;

    void OnPinch(PinchEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void DescribeState(StateWriter& writer) const override;

private:
    float _minScale = 1.0f;
    float _maxScale = 4.0f;
    float _wheelZoomStep = 1.1f;
};

}  // namespace hueleaf
