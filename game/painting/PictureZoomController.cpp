/*
 * The zoom button and the view's own scale changes meet in one flag, which decides the icon. The
 * button flips the flag and then sets the scale, while changes made in the view arrive through
 * ScaleChanged and correct the flag only when it disagrees. FocusOn leaves the flag alone and
 * relies on that event.
 */
#include "game/painting/PictureZoomController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoomView.h"
#include "game/painting/VibrationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

// The same closeness as colour equality: a pinch that returns to 1 reads as not zoomed.
bool IsUnitScale(Vector3 scale) {
    // The limit is on the squared distance, so about 0.00001 in scale: 1.000001 on every axis
    // still reads as 1, while 1.00001 on every axis reads as zoomed.
    const float dx = scale.x - 1.0f, dy = scale.y - 1.0f, dz = scale.z - 1.0f;
    return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
}

}  // namespace

void PictureZoomController::OnEnable() {
    if (_zoomButton) _clickBinding = _zoomButton->onClick.AddListener([this] { OnZoomButtonClick(); });
    if (_pinchZoomScrollRect)
        _scaleBinding = _pinchZoomScrollRect->ScaleChanged.AddListener([this](Vector3 s) { OnZoomValueChanged(s); });
}

void PictureZoomController::OnDisable() {
    if (_zoomButton) _zoomButton->onClick.RemoveListener(_clickBinding);
    if (_pinchZoomScrollRect) _pinchZoomScrollRect->ScaleChanged.RemoveListener(_scaleBinding);
    _clickBinding = _scaleBinding = 0;
}

void PictureZoomController::Start() {
    _isZoom = false;
    // On this 0-to-1 scale, 1 on both axes shows the content's right and top edges.
    if (_pinchZoomScrollRect) _pinchZoomScrollRect->SetNormalizedPosition({1.0f, 1.0f});
}

void PictureZoomController::OnZoomButtonClick() {
    Services::Current().Audio().PlaySound(Sounds::ChangeColor);
    VibrationManager::Vibrate(0.05f, 0.0f);
    // A picture pinched to 1.7 already counts as zoomed, so a press takes it back to 1, not on to
    // 3. The flag changes before the scale, so a ScaleChanged raised by the new scale finds it
    // already in agreement.
    _isZoom = !_isZoom;
    ShowIcon();
    if (!_pinchZoomScrollRect) return;
    _pinchZoomScrollRect->SetNormalizedPosition({0.5f, 0.5f});
    if (RectTransform* content = _pinchZoomScrollRect->Content()) content->SetLocalScale(_isZoom ? kZoomedScale : 1.0f);
}

void PictureZoomController::FocusOn(Vector2 target, float scale) {
    PinchZoomView* view = _pinchZoomScrollRect.Get();
    RectTransform* content = view ? view->Content() : nullptr;
    if (content == nullptr) return;
    // The target stays where it is on screen while the zoom changes about it.
    view->ZoomTo(scale, target);
    // Measured after the zoom, since the pan must be worked out from the content's new size and
    // place.
    const Rect shown = content->WorldBounds();
    const Rect frame = view->GetRectTransform()->WorldBounds();
    // Where the content's corner must go for the target to sit at the frame's centre, as the
    // 0-to-1 position the view takes (0 shows the content's left / bottom edge).
    const auto axis = [](float contentMin, float contentSize, float frameMin, float frameSize, float targetAt) {
        // With a frame from 0 to 1000, content from -500 to 2500 and a target at 1500, 2000 is
        // hidden, the content's edge must go to -1500, and the position is 1500 / 2000 = 0.75. A
        // target at 2400 would give 1.2, which is clamped to 1 and so stays off centre.
        const float hidden = contentSize - frameSize;
        // Content no larger than the frame has nothing to pan, and equal sizes would divide by
        // zero.
        if (hidden <= 0.0f) return 0.5f;
        const float wantedMin = contentMin + (frameMin + frameSize * 0.5f - targetAt);
        return std::clamp((frameMin - wantedMin) / hidden, 0.0f, 1.0f);
    };
    view->SetNormalizedPosition({axis(shown.x, shown.width, frame.x, frame.width, target.x),
                                 axis(shown.y, shown.height, frame.y, frame.height, target.y)});
}

void PictureZoomController::OnZoomValueChanged(Vector3 scaleValue) {
    const bool zoomed = !IsUnitScale(scaleValue);
    // A pinch from 1.5 to 2 changes nothing here; the icon is set only on crossing to or from unit
    // scale.
    if (zoomed == _isZoom) return;
    _isZoom = zoomed;
    ShowIcon();
}

void PictureZoomController::ShowIcon() {
    if (_zoomIcon) _zoomIcon->SetSprite(_isZoom ? _zoomOutSprite : _zoomSprite);
}

void PictureZoomController::SetZoomButton(Button* zoomButton, Image* icon) {
    _zoomButton = zoomButton;
    _zoomIcon = icon;
}

void PictureZoomController::SetSprites(std::shared_ptr<const Sprite> zoomSprite, std::shared_ptr<const Sprite> zoomOutSprite) {
    _zoomSprite = std::move(zoomSprite);
    _zoomOutSprite = std::move(zoomOutSprite);
}

void PictureZoomController::DescribeState(StateWriter& writer) const { writer.Set("zoom", _isZoom); }

}  // namespace hueleaf
