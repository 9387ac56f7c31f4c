/*
 * Shows a live copy of a saved work together with the actions on it. Show sets the record and the
 * copy that the button handlers use, and it resets the once-per-showing export flags. Closing,
 * deleting and continuing first pass through ShowAdUnit, so their real work sits in callbacks that
 * may run later. Those callbacks hold a Ref to the view or the shared record instead of a bare
 * pointer. Leaving by deletion or by the return buttons shows the list, destroys the copy and
 * hides this screen.
 */
#include "game/lobby/PreviewPictureView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Image.h"
#include "game/base/Helpers.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/data/DataManager.h"
#include "game/data/MyWorkData.h"
#include "game/lobby/FullSizeExporter.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/ScreenShooter.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/Picture.h"
#include "game/shell/GameManager.h"

namespace hueleaf {

Picture* PreviewPictureView::CurrentPicture() const { return _currentPicture.Get(); }

void PreviewPictureView::SetLayout(const Layout& layout) {
    _pictureContainer = layout.pictureContainer;
    _closeButton.SetButton(layout.closeButton);
    _deleteButton.SetButton(layout.deleteButton);
    _saveButton.SetButton(layout.saveButton);
    _galleryButton.SetButton(layout.galleryButton);
    _continueButton.SetButton(layout.continueButton);
    _screenShooter = layout.screenShooter;
    _screenShootNotiPopup = layout.screenShootNotiPopup;
    nativeItem = layout.nativeItem;
    _fullSizeButton.SetButton(layout.fullSizeButton);
    _fullSizeExporter = layout.fullSizeExporter;
}

// The picture passed in must not be the copy now on display, because that copy is destroyed before
// the new one is cloned. Without a container the view still opens, but has no current picture.
void PreviewPictureView::Show(const Picture& picture, std::shared_ptr<MyWorkData> myWorkData) {
    _myWorkData = std::move(myWorkData);
    _isSave = false;
    _isFullSizeSave = false;
    if (Image* notice = _screenShootNotiPopup.Get()) notice->GetGameObject()->SetActive(false);
    // A copy still on display from an earlier showing would sit under the new one.
    DestroyCopy();
    if (RectTransform* container = _pictureContainer.Get()) {
        Picture* copy = Instantiate(picture, container->GetGameObject());
        // A list cell keeps its picture inactive behind a snapshot; the preview shows it live.
        copy->GetGameObject()->SetActive(true);
        _currentPicture = copy;
        RectTransform* rect = copy->GetRectTransform();
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        Helpers::FitToParent(*rect, *container);
        // Applied to the copy alone, so the source picture keeps its own paintable state.
        copy->SetPaintable(false);
    }
    UIView::Show();
    if (ItemNativeAds* card = nativeItem.Get()) card->ShowCard();
}

void PreviewPictureView::OnSaveButtonClick() {
    if (_isSave) return;
    // Set before the capture, so further taps are ignored until the next Show clears the flag. It
    // is set, and the notice appears, even when no screen shooter is present.
    _isSave = true;
    if (ScreenShooter* shooter = _screenShooter.Get()) shooter->Capture();
    if (Image* notice = _screenShootNotiPopup.Get()) notice->GetGameObject()->SetActive(true);
}

void PreviewPictureView::OnFullSizeButtonClick() {
    Picture* shown = _currentPicture.Get();
    FullSizeExporter* exporter = _fullSizeExporter.Get();
    // The export needs the live copy, the exporter and the record's ConfigID. The flag is set
    // after this check, so a tap refused for a missing part does not use up the one export of this
    // showing.
    if (_isFullSizeSave || shown == nullptr || exporter == nullptr || !_myWorkData) return;
    _isFullSizeSave = true;
    exporter->Export(_myWorkData->ConfigID, *shown);
    if (Image* notice = _screenShootNotiPopup.Get()) notice->GetGameObject()->SetActive(true);
}

void PreviewPictureView::OnDeleteButtonClick() {
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<PreviewPictureView>(this)] {
            PreviewPictureView* view = self.Get();
            auto* ask = UIManager::Instance()->GetView<DeleteAskView>();
            if (view == nullptr || ask == nullptr) return;
            // The answer arrives later still, so the inner lambda carries the Ref and resolves it
            // again; the pointer resolved above is good for this call alone.
            view->_deleteQuestion.Ask(*ask, [self](bool isAccept) {
                if (PreviewPictureView* asker = self.Get()) asker->OnAcceptDeletePicture(isAccept);
            });
        },
        "deleted");
}

void PreviewPictureView::OnAcceptDeletePicture(bool isAccept) {
    // The question is taken back for either answer. After a refusal nothing else changes and the
    // preview stays open.
    _deleteQuestion.Withdraw();
    if (!isAccept || !_myWorkData) return;
    // Keep the record alive until both the data and the list have let go of it.
    const std::shared_ptr<MyWorkData> work = _myWorkData;
    DataManager::Instance()->DeleteMyWork(*work);
    // The list finds its cell by the record's address, so this has to be the same object the cell
    // was loaded with. The local shared pointer keeps that address valid after the data manager
    // has removed the work.
    if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->DeleteMyWorkItem(*work);
    // Shown after the cell is removed, so the list appears without the deleted work. Which panel
    // opens depends on the persistent flag that Show reads.
    if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->Show();
    DestroyCopy();
    Hide();
}

void PreviewPictureView::OnGalleryButtonClick() {
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<PreviewPictureView>(this)] {
            if (PreviewPictureView* view = self.Get()) view->ReturnToList();
        },
        "close");
}

void PreviewPictureView::OnCloseButtonClick() {
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<PreviewPictureView>(this)] {
            if (PreviewPictureView* view = self.Get()) view->ReturnToList();
        },
        "galley");
}

void PreviewPictureView::ReturnToList() {
    if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->Show();
    // Show activates the ad card through ShowCard, and this is its counterpart on the way back to
    // the list.
    if (ItemNativeAds* card = nativeItem.Get()) card->GetGameObject()->SetActive(false);
    DestroyCopy();
    Hide();
}

void PreviewPictureView::OnContinueButtonClick() {
    ScreenCollaborators::LoadBannerAds();
    ScreenCollaborators::ShowAdUnit(
        [work = _myWorkData] {
            if (work) GameManager::Instance()->PlayPaint(work->ConfigID, true, work);
        },
        "galley");
}

void PreviewPictureView::DestroyCopy() {
    if (Picture* copy = _currentPicture.Get()) Object::Destroy(copy->GetGameObject());
    // Cleared at once, so CurrentPicture reports none from here on and a second call finds nothing
    // to destroy.
    _currentPicture = nullptr;
}

void PreviewPictureView::OnEnable() {
    _closeButton.Bind([this] { OnCloseButtonClick(); });
    _deleteButton.Bind([this] { OnDeleteButtonClick(); });
    _saveButton.Bind([this] { OnSaveButtonClick(); });
    _galleryButton.Bind([this] { OnGalleryButtonClick(); });
    _continueButton.Bind([this] { OnContinueButtonClick(); });
    _fullSizeButton.Bind([this] { OnFullSizeButtonClick(); });
}

void PreviewPictureView::OnDisable() {
    _closeButton.Unbind();
    _deleteButton.Unbind();
    _saveButton.Unbind();
    _galleryButton.Unbind();
    _continueButton.Unbind();
    _fullSizeButton.Unbind();
    // Leaves no delete question pending for a screen that is no longer enabled.
    _deleteQuestion.Withdraw();
}

void PreviewPictureView::DescribeState(StateWriter& writer) const {
    UIView::DescribeState(writer);
    if (_myWorkData) writer.Set("workId", _myWorkData->ID);
}

}  // namespace hueleaf
