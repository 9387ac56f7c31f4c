/*
 * Runs the completion screen: Show puts a copy of the finished picture in the container, and the
 * button handlers export it, delete the work or leave. Handlers are attached in OnEnable and
 * detached in OnDisable. Continue, delete, gallery and close pass their real work to ShowAdUnit as
 * a callback, so it happens when that callback runs and not at the tap. Gallery and close share
 * one path and differ only in the flag they leave for the lobby and the name they give ShowAdUnit.
 */
#include "game/lobby/CompleteView.h"

#include "game/lobby/FullSizeExporter.h"
#include "game/lobby/ScreenShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/Helpers.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/GameplayController.h"
#include "game/painting/Picture.h"
#include "game/painting/VibrationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneComunicator.h"
#include "platform/AudioPlayer.h"
#include "platform/services/Services.h"

namespace hueleaf {

// Call this before the view is enabled: OnEnable binds the buttons these fields hold at that
// moment.
void CompleteView::SetLayout(const Layout& layout) {
    _pictureContainer = layout.PictureContainer;
    _closeButton = layout.CloseButton;
    _deleteButton = layout.DeleteButton;
    _saveButton = layout.SaveButton;
    _galleryButton = layout.GalleryButton;
    _continueButton = layout.ContinueButton;
    _screenShooter = layout.Shooter;
    _screenShootNotiPopup = layout.ScreenShootNotiPopup;
    itemNativeAds = layout.NativeAds;
    _fullSizeButton = layout.FullSizeButton;
    _fullSizeExporter = layout.FullSize;
}

// A button missing from the layout is skipped. The button is kept beside its handle so that
// OnDisable can remove the listener from the same button, even if the layout has been set again
// since.
void CompleteView::BindButton(const Ref<Button>& button, void (CompleteView::*handler)()) {
    if (!button) return;
    _buttonBindings.push_back({button, button->onClick.AddListener([this, handler] { (this->*handler)(); })});
}

void CompleteView::OnEnable() {
    BindButton(_closeButton, &CompleteView::OnCloseButtonClick);
    BindButton(_deleteButton, &CompleteView::OnDeleteButtonClick);
    BindButton(_saveButton, &CompleteView::OnSaveButtonClick);
    BindButton(_galleryButton, &CompleteView::OnGalleryButtonClick);
    BindButton(_continueButton, &CompleteView::OnContinueButtonClick);
    BindButton(_fullSizeButton, &CompleteView::OnFullSizeButtonClick);
}

void CompleteView::OnDisable() {
    for (const Binding& binding : _buttonBindings)
        if (binding.button) binding.button->onClick.RemoveListener(binding.handle);
    // Emptied so that the next OnEnable starts afresh and no handle is removed twice.
    _buttonBindings.clear();
    // A delete question still open is withdrawn along with the screen that asked it.
    _deleteQuestion.Withdraw();
}

// Clearing both flags allows one export of each kind again for this showing. The id is taken from
// the original because the full-size export needs it and the copy belongs to no catalogue picture.
void CompleteView::Show(const Picture& picture) {
    _isSave = false;
    _isFullSizeSave = false;
    _pictureId = picture.ID();
    if (_screenShootNotiPopup) _screenShootNotiPopup->GetGameObject()->SetActive(false);
    if (_pictureContainer) {
        Picture* copy = Instantiate(picture, _pictureContainer->GetGameObject());
        _currentPicture = copy;
        RectTransform* rect = copy->GetRectTransform();
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        Helpers::FitToParent(*rect, *_pictureContainer);
        copy->SetPaintable(false);
    }
    UIView::Show();
    if (itemNativeAds) itemNativeAds->ShowCard();
}

void CompleteView::Feedback() {
    Services::Current().Audio().PlaySound(Sounds::ChangeColor);
    VibrationManager::Vibrate(0.05f, 0.0f);
}

void CompleteView::HideNativeAds() {
    if (itemNativeAds) itemNativeAds->GetGameObject()->SetActive(false);
}

// The native ad is hidden at once, while the copy is destroyed and the colouring screen shown only
// in the callback.
void CompleteView::OnContinueButtonClick() {
    Feedback();
    ScreenCollaborators::LoadBannerAds();
    HideNativeAds();
    // The callback holds a Ref instead of a bare this, so it can tell whether the view still
    // exists when it runs.
    Ref<CompleteView> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self] {
            if (!self) return;
            if (self->_currentPicture) Object::Destroy(self->_currentPicture->GetGameObject());
            if (GameplayController* colouring = GameplayController::Instance()) colouring->Show();
            self->Hide();
        },
        "continue");
}

void CompleteView::OnSaveButtonClick() {
    Feedback();
    // One export per showing: a second tap only answers with the sound.
    if (_isSave) return;
    _isSave = true;
    if (_screenShooter) _screenShooter->Capture();
    if (_screenShootNotiPopup) _screenShootNotiPopup->GetGameObject()->SetActive(true);
}

void CompleteView::OnFullSizeButtonClick() {
    Feedback();
    // The flag is set only after these checks, so a tap without a picture or exporter does not use
    // up the one export.
    if (_isFullSizeSave || !_currentPicture || !_fullSizeExporter) return;
    _isFullSizeSave = true;
    _fullSizeExporter->Export(_pictureId, *_currentPicture);
    if (_screenShootNotiPopup) _screenShootNotiPopup->GetGameObject()->SetActive(true);
}

void CompleteView::OnDeleteButtonClick() {
    Feedback();
    Ref<CompleteView> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self] {
            // The question view is looked up when the callback runs; without it, or without this
            // view, nothing is asked and nothing is deleted.
            auto* ask = UIManager::Instance()->GetView<DeleteAskView>();
            if (!self || !ask) return;
            self->_deleteQuestion.Ask(*ask, [self](bool yes) {
                if (self) self->OnAcceptDelete(yes);
            });
        },
        "deleted");
}

// Either answer withdraws the question. A no leaves the screen as it was; a yes deletes the
// picture and returns to the lobby with IsShowMyWork off.
void CompleteView::OnAcceptDelete(bool isAccept) {
    _deleteQuestion.Withdraw();
    if (!isAccept) return;
    if (GameplayController* colouring = GameplayController::Instance()) colouring->DeleteCurrentPicture();
    SceneComunicator::Instance()->PersistentData.IsShowMyWork = false;
    GameManager::Instance()->BackToLobby();
}

void CompleteView::OnGalleryButtonClick() { StoreWorkAndLeave(true); }

void CompleteView::OnCloseButtonClick() { StoreWorkAndLeave(false); }

// The work is saved and the flag set before BackToLobby, so both are done by the time the scene is
// left. Without a GameplayController the save is skipped, but the return to the lobby still
// happens.
void CompleteView::StoreWorkAndLeave(bool isShowMyWork) {
    Feedback();
    ScreenCollaborators::LoadBannerAds();
    Ref<CompleteView> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self, isShowMyWork] {
            if (!self) return;
            self->HideNativeAds();
            if (GameplayController* colouring = GameplayController::Instance()) colouring->SaveCurrentWork();
            SceneComunicator::Instance()->PersistentData.IsShowMyWork = isShowMyWork;
            GameManager::Instance()->BackToLobby();
        },
        isShowMyWork ? "gallery_click" : "close_complete");
}

}  // namespace hueleaf
