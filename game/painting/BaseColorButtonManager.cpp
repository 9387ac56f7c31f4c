/*
 * Fills the palette row from the configured colour groups and keeps the highlight on the picked
 * one. While enabled it listens to the static Clicked event of BaseColorButton, so a press and a
 * pick made by code both end in OnBaseColorButtonClick, which compares the sender with the spawned
 * buttons.
 */
#include "game/painting/BaseColorButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "game/painting/BaseColorButton.h"
#include "platform/Log.h"

namespace hueleaf {

void BaseColorButtonManager::OnEnable() {
    _clickBinding = BaseColorButton::Clicked.AddListener([this](BaseColorButton* button) { OnBaseColorButtonClick(button); });
}

void BaseColorButtonManager::OnDisable() {
    BaseColorButton::Clicked.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

void BaseColorButtonManager::SpawnBaseColorButtons() {
    if (!_configs || !_baseColorButtonTemplate || !_buttonContainer) {
        Log::Error("BaseColorButtonManager: the colour groups, the button template or the row is missing");
        return;
    }
    for (const ColorGroupConfig& config : _configs->Configs) {
        BaseColorButton* button = Instantiate(*_baseColorButtonTemplate, _buttonContainer->GetGameObject());
        button->GetGameObject()->SetName("BaseColorButton");
        button->GetGameObject()->SetActive(true);
        button->Init(config);
        ColorButtons.emplace_back(button);
    }
}

// A sender that is not in ColorButtons leaves the whole row unhighlighted.
void BaseColorButtonManager::OnBaseColorButtonClick(BaseColorButton* baseColorButton) {
    for (const Ref<BaseColorButton>& button : ColorButtons) {
        // An empty reference is passed over, so the rest of the row is still updated.
        if (!button) continue;
        if (button.Get() == baseColorButton)
            button->Highlight();
        else
            button->Normalize();
    }
}

}  // namespace hueleaf
