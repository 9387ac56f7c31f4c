/*
 * Carries a tab tap from the button's OnClick event through OnThemeButtonClick to SelectTheme,
 * which restyles the tabs and switches the gallery cells on or off. Listeners are held only
 * between OnEnable and OnDisable. Their handles in _listening pair with _themeSelectButtons by
 * index, so the buttons must be set before enabling and not be swapped while enabled.
 */
#include "game/lobby/GalleryThemeController.h"

#include "engine/core/GameObject.h"
#include "game/base/UIManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/ThemeSelectButton.h"

namespace hueleaf {

// _listening is left out on purpose: the handles stand for the other object's registrations, and a
// copy holding them could remove those in its own OnDisable.
GalleryThemeController::GalleryThemeController(const GalleryThemeController& other)
    : Component(other), _pictureSelectView(other._pictureSelectView), _themeSelectButtons(other._themeSelectButtons) {}

void GalleryThemeController::SetLayout(PictureSelectView* pictureSelectView,
                                       std::vector<Ref<ThemeSelectButton>> themeSelectButtons) {
    _pictureSelectView = pictureSelectView;
    _themeSelectButtons = std::move(themeSelectButtons);
}

void GalleryThemeController::SelectTheme(PictureTheme theme) {
    for (const auto& ref : _themeSelectButtons) {
        ThemeSelectButton* button = ref.Get();
        if (button == nullptr) continue;
        if (button->Theme() == theme)
            button->HighLight();
        else
            button->Normalize();
    }
    PictureSelectView* view = _pictureSelectView.Get();
    // The tabs are already marked at this point, so they follow the choice even without a gallery
    // view.
    if (view == nullptr) return;
    view->KeepTheme(theme);
    for (const auto& ref : view->PictureUIItems()) {
        PictureUIItem* item = ref.Get();
        if (item == nullptr) continue;
        item->GetGameObject()->SetActive(theme == PictureTheme::All || item->Theme() == theme);
    }
}

void GalleryThemeController::OnThemeButtonClick(PictureTheme theme) {
    ClickFeedback::Play();
    SelectTheme(theme);
    // Must come after SelectTheme, since the cards are placed by which cells the filter left
    // visible.
    if (auto* view = UIManager::Instance()->GetView<PictureSelectView>()) view->SpawnListNative();
}

void GalleryThemeController::OnEnable() {
    _listening.clear();
    for (const auto& ref : _themeSelectButtons) {
        ThemeSelectButton* button = ref.Get();
        // A missing button still takes a slot, with 0 for "no listener": first and third present,
        // second gone gives {handle, 0, handle}. Skipping it would shift the later handles onto
        // the wrong buttons.
        _listening.push_back(button ? button->OnClick.AddListener([this](PictureTheme theme) { OnThemeButtonClick(theme); })
                                    : 0);
    }
}

void GalleryThemeController::OnDisable() {
    for (std::size_t i = 0; i < _listening.size() && i < _themeSelectButtons.size(); ++i)
        if (ThemeSelectButton* button = _themeSelectButtons[i].Get(); button && _listening[i] != 0)
            button->OnClick.RemoveListener(_listening[i]);
    _listening.clear();
}

}  // namespace hueleaf
