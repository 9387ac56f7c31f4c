/*
 * Passes a tap on to the listeners of onClick and shows whatever state is then set through
 * SetIsOn. Awake has to find the image and the button before OnEnable binds the tap.
 */
#include "game/lobby/SwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Image.h"
#include "game/lobby/ClickFeedback.h"

namespace hueleaf {

void SwitchButton::SetSprites(std::shared_ptr<const Sprite> onSprite, std::shared_ptr<const Sprite> offSprite) {
    _onSprite = std::move(onSprite);
    _offSprite = std::move(offSprite);
}

void SwitchButton::SetIsOn(bool value) {
    _isOn = value;
    // The sprite is chosen during this call, so sprites supplied later do not show until the next
    // SetIsOn.
    if (Image* image = _image.Get()) image->SetSprite(value ? _onSprite : _offSprite);
}

void SwitchButton::OnClick() {
    ClickFeedback::Play();
    onClick.Invoke();
}

void SwitchButton::Awake() {
    _image = GetComponent<Image>();
    _button.SetButton(GetComponent<Button>());
}

void SwitchButton::OnEnable() { _button.Bind([this] { OnClick(); }); }

void SwitchButton::OnDisable() { _button.Unbind(); }

void SwitchButton::DescribeState(StateWriter& writer) const { writer.Set("isOn", _isOn); }

}  // namespace hueleaf
