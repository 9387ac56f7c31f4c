#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PinchZoomView.h"

namespace hueleaf {

class Button;
class Image;
class PinchZoomView;
class Sprite;

// The zoom button of the picture area: it zooms the picture to three times and back, and keeps
// its icon in step with pinches and Ctrl + wheel on the scroll view that holds the picture.
class PictureZoomController : public Component {
    HUELEAF_COMPONENT(PictureZoomController)
public:
    static constexpr float kZoomedScale = 3.0f;

    void OnZoomButtonClick();
    // Any scale other than exactly 1 counts as zoomed; a pinch never snaps the scale.
    void OnZoomValueChanged(Vector3 scaleValue);
    [[nodiscard]] bool IsZoom() const { return _isZoom; }
    // Zooms the view to `scale` (within its limits) and pans so that the screen point `target`
    // comes as near the view's centre as the view's clamping allows; the icon follows.
    void FocusOn(Vector2 target, float scale);
    [[nodiscard]] PinchZoomView* ZoomView() const { return _pinchZoomScrollRect.Get(); }

    // Set in the layout: the button and the image on it that shows the icon.
    void SetZoomButton(Button* zoomButton, Image* icon);
    void SetSprites(std::shared_ptr<const Sprite> zoomSprite, std::shared_ptr<const Sprite> zoomOutSprite);
    void SetPinchZoomScrollRect(PinchZoomView* scrollRect) { _pinchZoomScrollRect = scrollRect; }

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowIcon();

    Ref<Button> _zoomButton;
    Ref<Image> _zoomIcon;
    std::shared_ptr<const Sprite> _zoomSprite;
    std::shared_ptr<const Sprite> _zoomOutSprite;
    Ref<PinchZoomView> _pinchZoomScrollRect;
    bool _isZoom = false;
    std::uint64_t _clickBinding = 0;
    std::uint64_t _scaleBinding = 0;
};

}  // namespace hueleaf
