/*
 * Hands a group's shades to the row of buttons by position, and moves the highlight when a button
 * announces a click. It listens to the event shared by all shade buttons, from OnEnable to
 * OnDisable.
 */
#include "game/painting/VariantColorButtonManager.h"

#include <string>

#include "game/painting/VariantColorButton.h"
#include "platform/Log.h"

namespace hueleaf {

void VariantColorButtonManager::OnEnable() {
    _clickBinding =
        VariantColorButton::Clicked.AddListener([this](VariantColorButton* button) { UpdateStateVariantColors(button); });
}

void VariantColorButtonManager::OnDisable() {
    // The listener captures this object and the event is static, so it must not outlive the
    // component.
    VariantColorButton::Clicked.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

void VariantColorButtonManager::UpdateVariantColors(const std::vector<Color>& colors, ColorType colorType,
                                                    OverlayType overlayType) {
    for (std::size_t i = 0; i < ColorButtons.size(); ++i) {
        // With 3 shades for 5 buttons, buttons 0 to 2 are recoloured, then one error is logged and
        // the loop ends.
        if (i >= colors.size()) {
            Log::Error("VariantColorButtonManager: the colour group has " + std::to_string(colors.size()) +
                       " shades for " + std::to_string(ColorButtons.size()) + " buttons");
            return;
        }
        if (ColorButtons[i]) ColorButtons[i]->ChangeColor(colors[i], colorType, overlayType);
    }
}

// A null or foreign button matches none in the row, so every highlight is cleared.
void VariantColorButtonManager::UpdateStateVariantColors(VariantColorButton* buttonSelected) {
    for (const Ref<VariantColorButton>& button : ColorButtons) {
        if (!button) continue;
        if (button.Get() == buttonSelected)
            button->HighLight();
        else
            button->Normalize();
    }
}

}  // namespace hueleaf
