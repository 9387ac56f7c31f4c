/*
 * Turns the place of a dragged handle into a shade of the loaded colour. A press claims the slider
 * for its pointer, each move places and clamps the handle, recomputes the shade and then raises
 * ValueChanged; LoadColor starts over from a new colour.
 */
#include "game/painting/ColorSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIGradient.h"
#include "game/base/Helpers.h"

namespace hueleaf {

void ColorSlider::Awake() { _rectTransform = GetRectTransform(); }

void ColorSlider::Start() {
    // Read before LoadColor, which centres the handle with it: a width of 400 puts the handle at x
    // 200.
    _sliderWidth = _rectTransform ? _rectTransform->Size().x : 0.0f;
    LoadColor(::hueleaf::Color::Red());
}

// On a track 400 wide, a handle at x 100 gives 0.25.
float ColorSlider::Factor() const { return _handler ? _handler->AnchoredPosition().x / _sliderWidth : 0.0f; }

void ColorSlider::LoadColor(::hueleaf::Color color) {
    if (_handler) _handler->SetAnchoredPosition({_sliderWidth * 0.5f, _handler->AnchoredPosition().y});
    if (_leftPart) _leftPart->SetColor2(color);
    if (_rightPart) _rightPart->SetColor1(color);
    _currentColor = color;
    _baseColor = color;
    if (_handlerImage) _handlerImage->SetColor(color);
}

void ColorSlider::OnPointerDown(PointerEventData& eventData) {
    if (_currentEventData) return;
    _currentEventData = eventData.PointerId;
    MoveHandlerTo(eventData.Position.x);
}

void ColorSlider::OnDrag(PointerEventData& eventData) {
    // With no pointer held the optional is empty and equals no id, so a drag without a claimed
    // press is ignored.
    if (_currentEventData != eventData.PointerId) return;
    MoveHandlerTo(eventData.Position.x);
}

void ColorSlider::OnPointerUp(PointerEventData& eventData) {
    if (_currentEventData == eventData.PointerId) _currentEventData.reset();
}

void ColorSlider::MoveHandlerTo(float screenX) {
    if (!_handler) return;
    const Vector3 position = _handler->Position();
    _handler->SetPosition({screenX, position.y, position.z});
    // The handle is placed in screen space but clamped in track space, so the clamp must come
    // before Factor is read.
    OnHandlerMove();
    ValueChanged.Invoke(Factor());
}

void ColorSlider::OnHandlerMove() {
    const Vector2 anchored = _handler->AnchoredPosition();
    if (anchored.x <= 0.0f) _handler->SetAnchoredPosition({0.0f, anchored.y});
    if (anchored.x >= _sliderWidth) _handler->SetAnchoredPosition({_sliderWidth, anchored.y});
    UpdateCurrentColor(Factor());
    if (_handlerImage) _handlerImage->SetColor(_currentColor);
}

// Mixes from the loaded colour, not the current one, so a long drag does not pile up changes.
void ColorSlider::UpdateCurrentColor(float factor) { _currentColor = Helpers::GetNewColorByFactor(_baseColor, factor); }

void ColorSlider::SetHandler(RectTransform* handler, Image* handlerImage) {
    _handler = handler;
    _handlerImage = handlerImage;
}

void ColorSlider::SetParts(UIGradient* leftPart, UIGradient* rightPart) {
    _leftPart = leftPart;
    _rightPart = rightPart;
}

void ColorSlider::DescribeState(StateWriter& writer) const {
    writer.Set("factor", _sliderWidth > 0.0f ? Factor() : 0.0f);
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(_currentColor));
}

}  // namespace hueleaf
