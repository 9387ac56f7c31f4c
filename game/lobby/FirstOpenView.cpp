/*
 * Fills the starter cells from the front of the picture collection, sets them pulsing and
 * schedules the pointing hand. The pending hand call is the one piece of state that outlives Show,
 * so both Hide and OnDisable kill it; otherwise the hand could be switched on after the screen has
 * gone.
 */
#include "game/lobby/FirstOpenView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/PictureUIItem.h"
#include "platform/Log.h"

namespace hueleaf {

void FirstOpenView::SetLayout(Layout layout) {
    _pictureConfigCollection = std::move(layout.pictureConfigCollection);
    _pictureUIItems = std::move(layout.pictureUIItems);
    _tutorialHand = layout.tutorialHand;
}

void FirstOpenView::Show() {
    const GameData* data = DataManager::Instance()->GameData();
    // A set flag keeps the screen away, whatever its name suggests. Missing game data counts as
    // not set, so the screen is shown.
    if (data != nullptr && data->IsFirstOpen) return;
    PrepareCells();
    if (GameObject* hand = _tutorialHand.Get()) hand->SetActive(false);
    _showTutorialHandDelayCall = Tweens::DelayedCall(kHandDelaySeconds, [hand = _tutorialHand] {
        if (GameObject* object = hand.Get()) object->SetActive(true);
    });
    UIView::Show();
}

void FirstOpenView::PrepareCells() {
    // Without a collection there are zero entries, so every cell that exists is hidden.
    const std::size_t entries = _pictureConfigCollection ? _pictureConfigCollection->Configs.size() : 0;
    for (std::size_t i = 0; i < _pictureUIItems.size(); ++i) {
        PictureUIItem* cell = _pictureUIItems[i].Get();
        if (cell == nullptr) continue;
        // A cell with no picture to offer is hidden rather than left as an empty, dead tile.
        if (i >= entries) {
            Log::Warning("First open: starter cell " + std::to_string(i) + " has no catalogue picture; hidden");
            cell->GetGameObject()->SetActive(false);
            continue;
        }
        // A cell that already has its picture keeps it when the screen is shown again.
        if (cell->GetPicture() == nullptr) cell->Init(_pictureConfigCollection->Configs[i]);
        RectTransform* rect = cell->GetRectTransform();
        // The index is the delay in seconds: cell 0 grows from 0 to 0.5 s and shrinks back by 1.0
        // s, just as cell 1 starts. The Ref lets the second half be skipped if the cell has been
        // destroyed meanwhile.
        Tweens::DOScale(rect, 1.1f, 0.5f).SetDelay(static_cast<float>(i)).OnComplete([rect = Ref<RectTransform>(rect)] {
            if (RectTransform* target = rect.Get()) Tweens::DOScale(target, 1.0f, 0.5f);
        });
    }
}

void FirstOpenView::Hide() {
    _showTutorialHandDelayCall.Kill();
    UIView::Hide();
}

void FirstOpenView::OnMoreButtonClick() {
    ClickFeedback::Play();
    Hide();
}

void FirstOpenView::OnDisable() { _showTutorialHandDelayCall.Kill(); }

}  // namespace hueleaf
