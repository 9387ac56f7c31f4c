/*
 * A press gives its feedback and then announces the button itself through a static event shared by
 * all shade buttons. Pressing does not highlight: HighLight and Normalize are separate calls that
 * swap the sprite. The shade is kept apart from its drawing, so it can be read even when parts are
 * missing.
 */
#include "game/painting/VariantColorButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/painting/ColorPresentation.h"
#include "game/painting/VibrationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/services/Services.h"

namespace hueleaf {

// The button must be found here, before OnEnable binds to it; without one, only code can call
// OnClick.
void VariantColorButton::Awake() {
    _button = GetComponent<Button>();
    _image = GetComponent<Image>();
}

void VariantColorButton::OnEnable() {
    if (_button) _clickBinding = _button->onClick.AddListener([this] { OnClick(); });
}

void VariantColorButton::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

void VariantColorButton::OnClick() {
    Services::Current().Audio().PlaySound(Sounds::Click);
    VibrationManager::Vibrate(0.05f, 0.0f);
    Clicked.Invoke(this);
}

// Drawing needs the image from Awake and both parts from SetParts, but the shade is kept even
// without them.
void VariantColorButton::ChangeColor(::hueleaf::Color color, ColorType colorType, OverlayType overlayType) {
    if (_image && _gradient && _overlayImage)
        ColorPresentation::Present(*_image, *_gradient, *_overlayImage, _currentOverlayType, color, colorType, overlayType);
    // A type read from a damaged catalogue keeps the shade the button had.
    if (colorType == ColorType::Normal || colorType == ColorType::Gradient || colorType == ColorType::Overlay)
        _color = color;
}

void VariantColorButton::HighLight() {
    // The flag is set even without an image, so IsHighlighted follows the last call, not the
    // sprite shown.
    _isHighlighted = true;
    if (_image) _image->SetSprite(_selectedSprite);
}

void VariantColorButton::Normalize() {
    _isHighlighted = false;
    if (_image) _image->SetSprite(_normalSpirte);
}

bool VariantColorButton::IsHighlighted() const { return _isHighlighted; }

// This does not redraw the button; new sprites appear at the next HighLight or Normalize.
void VariantColorButton::SetSprites(std::shared_ptr<const Sprite> selected, std::shared_ptr<const Sprite> normal) {
    _selectedSprite = std::move(selected);
    _normalSpirte = std::move(normal);
}

void VariantColorButton::SetParts(UIGradient* gradient, Image* overlayImage) {
    _gradient = gradient;
    _overlayImage = overlayImage;
}

void VariantColorButton::DescribeState(StateWriter& writer) const {
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(_color));
    writer.Set("highlighted", _isHighlighted);
}

}  // namespace hueleaf
