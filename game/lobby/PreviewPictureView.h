#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"
#include "game/painting/DeleteQuestion.h"

namespace hueleaf {

class DeleteAskView;
class FullSizeExporter;
class GameObject;
class Image;
class ItemNativeAds;
struct MyWorkData;
class Picture;
class RectTransform;
class ScreenShooter;

// A saved work shown large: export it, delete it (after confirmation), go back to the list, or
// continue colouring it. Its buttons make no sound of their own.
class PreviewPictureView : public UIView {
    HUELEAF_COMPONENT(PreviewPictureView)
public:
    using UIView::Show;
    // Shows an unpaintable copy of `picture` (which stays as it is) for the saved work `myWorkData`.
    void Show(const Picture& picture, std::shared_ptr<MyWorkData> myWorkData);

    void OnSaveButtonClick();
    // Saves the picture alone at full size; once per showing, like the export above.
    void OnFullSizeButtonClick();
    void OnDeleteButtonClick();
    void OnGalleryButtonClick();
    void OnCloseButtonClick();
    void OnContinueButtonClick();
    void OnAcceptDeletePicture(bool isAccept);

    [[nodiscard]] Picture* CurrentPicture() const;
    [[nodiscard]] const std::shared_ptr<MyWorkData>& CurrentWork() const { return _myWorkData; }
    [[nodiscard]] bool IsSave() const { return _isSave; }

    struct Layout {
        RectTransform* pictureContainer = nullptr;
        Button* closeButton = nullptr;
        Button* deleteButton = nullptr;
        Button* saveButton = nullptr;
        Button* galleryButton = nullptr;
        Button* continueButton = nullptr;
        ScreenShooter* screenShooter = nullptr;
        Image* screenShootNotiPopup = nullptr;
        ItemNativeAds* nativeItem = nullptr;
        Button* fullSizeButton = nullptr;
        FullSizeExporter* fullSizeExporter = nullptr;
    };
    void SetLayout(const Layout& layout);

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Back to the list: the list screen shows, the copy goes, this screen hides.
    void ReturnToList();
    void DestroyCopy();

    Ref<RectTransform> _pictureContainer;
    ButtonBinding _closeButton;
    ButtonBinding _deleteButton;
    ButtonBinding _saveButton;
    ButtonBinding _galleryButton;
    ButtonBinding _continueButton;
    Ref<ScreenShooter> _screenShooter;
    Ref<Image> _screenShootNotiPopup;
    Ref<ItemNativeAds> nativeItem;
    bool _isSave = false;
    std::shared_ptr<MyWorkData> _myWorkData;
    Ref<Picture> _currentPicture;
    ButtonBinding _fullSizeButton;
    Ref<FullSizeExporter> _fullSizeExporter;
    bool _isFullSizeSave = false;

    DeleteQuestion _deleteQuestion;
};

}  // namespace hueleaf
