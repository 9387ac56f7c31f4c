#pragma once
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace hueleaf {

class Image;
class RectTransform;
class UIGradient;

// The shade slider: black at the left end, the picked shade in the centre, white at the right.
// It follows one finger at a time and reports the handle's place as a factor from 0 to 1.
class ColorSlider : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    HUELEAF_COMPONENT(ColorSlider)
public:
    // The factor, on every press and drag of the followed pointer (never on release).
    Event<float> ValueChanged;

    // The handle's distance from the left edge over the track's width.
    [[nodiscard]] float Factor() const;
    [[nodiscard]] ::hueleaf::Color CurrentColor() const { return _currentColor; }

    // Recentres on `color` without reporting a value.
    void LoadColor(::hueleaf::Color color);
    void OnHandlerMove();
    void UpdateCurrentColor(float factor);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // The handle follows the finger from its first movement.
    [[nodiscard]] bool UseDragThreshold() const override { return false; }

    // Set in the layout.
    void SetHandler(RectTransform* handler, Image* handlerImage);
    void SetParts(UIGradient* leftPart, UIGradient* rightPart);

    void DescribeState(StateWriter& writer) const override;

protected:
    void Awake() override;
    // The track's width is known once the layout has settled, on the first frame.
    void Start() override;

private:
    void MoveHandlerTo(float screenX);

    Ref<RectTransform> _handler;
    Ref<Image> _handlerImage;
    Ref<UIGradient> _leftPart;
    Ref<UIGradient> _rightPart;
    Ref<RectTransform> _rectTransform;
    float _sliderWidth = 0.0f;
    ::hueleaf::Color _currentColor = ::hueleaf::Color::White();
    ::hueleaf::Color _baseColor = ::hueleaf::Color::White();
    // The pointer moving the handle; none while no pointer is down.
    std::optional<int> _currentEventData;
};

}  // namespace hueleaf
