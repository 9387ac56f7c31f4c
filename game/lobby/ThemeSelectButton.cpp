/*
 * Turns a tap on the button into an OnClick event carrying the stored theme, as long as the
 * component is enabled. The highlight is a separate object switched by HighLight and Normalize; a
 * tap alone does not change it.
 */
#include "game/lobby/ThemeSelectButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace hueleaf {

void ThemeSelectButton::SetLayout(PictureTheme theme, Image* selectedImage, Button* button) {
    _theme = theme;
    _selectedImage = selectedImage;
    _button.SetButton(button);
}

void ThemeSelectButton::OnButtonClick() { OnClick.Invoke(_theme); }

void ThemeSelectButton::HighLight() {
    if (Image* image = _selectedImage.Get()) image->GetGameObject()->SetActive(true);
}

void ThemeSelectButton::Normalize() {
    if (Image* image = _selectedImage.Get()) image->GetGameObject()->SetActive(false);
}

void ThemeSelectButton::OnEnable() { _button.Bind([this] { OnButtonClick(); }); }

void ThemeSelectButton::OnDisable() { _button.Unbind(); }

}  // namespace hueleaf
