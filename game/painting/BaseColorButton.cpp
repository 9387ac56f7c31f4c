/*
 * Ties a palette button to its colour group and passes presses on. A press of the engine button
 * runs OnSelfClick, which raises the static Clicked event with this object; code that calls
 * OnSelfClick directly has the same effect. The highlight is stored nowhere but in the active flag
 * of the selected image, so IsHighlighted reads it back from there.
 */
#include "game/painting/BaseColorButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hueleaf {

void BaseColorButton::Awake() { _button = GetComponent<Button>(); }

void BaseColorButton::OnEnable() {
    if (_button) _clickBinding = _button->onClick.AddListener([this] { OnSelfClick(); });
}

void BaseColorButton::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

void BaseColorButton::Init(const ColorGroupConfig& config) {
    _config = config;
    if (_colorNameTMP) _colorNameTMP->SetText(config.ColorName);
    if (_selectedColorNameTMP) _selectedColorNameTMP->SetText(config.ColorName);
}

void BaseColorButton::OnSelfClick() { Clicked.Invoke(this); }

void BaseColorButton::Highlight() {
    if (_selectedImage) _selectedImage->SetActive(true);
}

void BaseColorButton::Normalize() {
    if (_selectedImage) _selectedImage->SetActive(false);
}

// With no selected image set this stays false, even after Highlight.
bool BaseColorButton::IsHighlighted() const { return _selectedImage && _selectedImage->ActiveSelf(); }

void BaseColorButton::SetLabels(Text* colorName, Text* selectedColorName) {
    _colorNameTMP = colorName;
    _selectedColorNameTMP = selectedColorName;
}

void BaseColorButton::DescribeState(StateWriter& writer) const {
    writer.Set("group", _config.ColorName);
    writer.Set("highlighted", IsHighlighted());
}

}  // namespace hueleaf
