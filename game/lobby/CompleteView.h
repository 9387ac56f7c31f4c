#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/painting/DeleteQuestion.h"
#include "game/painting/Picture.h"

namespace hueleaf {

class Button;
class DeleteAskView;
class FullSizeExporter;
class GameObject;
class Image;
class ItemNativeAds;
class Picture;
class RectTransform;
class ScreenShooter;

// The completion screen: the finished picture with continue, export, delete, and two ways to
// store the work and return to the lobby.
class CompleteView : public UIView {
    HUELEAF_COMPONENT(CompleteView)
public:
    using UIView::Show;
    // Shows an unpaintable copy of `picture`, which stays as it is.
    void Show(const Picture& picture);

    void OnContinueButtonClick();
    void OnSaveButtonClick();
    // Saves the picture alone at full size; once per showing, like the export above.
    void OnFullSizeButtonClick();
    void OnDeleteButtonClick();
    void OnGalleryButtonClick();
    void OnCloseButtonClick();
    void OnAcceptDelete(bool isAccept);

    [[nodiscard]] Picture* CurrentPicture() const { return _currentPicture.Get(); }

    // Set in the layout.
    struct Layout {
        RectTransform* PictureContainer = nullptr;
        Button* CloseButton = nullptr;
        Button* DeleteButton = nullptr;
        Button* SaveButton = nullptr;
        Button* GalleryButton = nullptr;
        Button* ContinueButton = nullptr;
        ScreenShooter* Shooter = nullptr;
        Image* ScreenShootNotiPopup = nullptr;
        ItemNativeAds* NativeAds = nullptr;
        Button* FullSizeButton = nullptr;
        FullSizeExporter* FullSize = nullptr;
    };
    void SetLayout(const Layout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Feedback();
    void BindButton(const Ref<Button>& button, void (CompleteView::*handler)());
    void StoreWorkAndLeave(bool isShowMyWork);
    void HideNativeAds();

    Ref<RectTransform> _pictureContainer;
    Ref<Button> _closeButton;
    Ref<Button> _deleteButton;
    Ref<Button> _saveButton;
    Ref<Button> _galleryButton;
    Ref<Button> _continueButton;
    Ref<ScreenShooter> _screenShooter;
    Ref<Image> _screenShootNotiPopup;
    Ref<ItemNativeAds> itemNativeAds;
    bool _isSave = false;
    Ref<Picture> _currentPicture;
    Ref<Button> _fullSizeButton;
    Ref<FullSizeExporter> _fullSizeExporter;
    // The catalogue picture on display (the copy itself belongs to none) and whether it was
    // already saved at full size during this showing.
    std::int32_t _pictureId = 0;
    bool _isFullSizeSave = false;

    struct Binding {
        Ref<Button> button;
        std::uint64_t handle = 0;
    };
    std::vector<Binding> _buttonBindings;
    DeleteQuestion _deleteQuestion;
};

}  // namespace hueleaf
