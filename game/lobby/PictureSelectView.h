#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "game/ads/NativeAdCardList.h"
#include "game/base/UIView.h"
#include "game/base/PictureTheme.h"
#include "game/lobby/ButtonBinding.h"
#include "game/shell/LobbyPlace.h"

namespace hueleaf {

class GalleryThemeController;
class ItemNativeAds;
class MyWorkUIItem;
struct MyWorkData;
class PictureUIItem;
class RectTransform;
class ScrollRect;

// The lobby's list screen: the gallery grid (every catalogue picture, filtered by theme, with ad
// cards at every fifth visible place) and the my-works grid (every saved work). Cells are made
// once, in Init, from the saved data of that moment; the lobby is rebuilt on every return.
class PictureSelectView : public UIView, public NativeAdCardList {
    HUELEAF_COMPONENT(PictureSelectView)
public:
    struct Layout {
        GalleryThemeController* galleryThemeController = nullptr;
        RectTransform* galleryPanel = nullptr;
        PictureUIItem* pictureItemTemplate = nullptr;
        ItemNativeAds* pictureItemNative = nullptr;
        ScrollRect* myWorkScrollRect = nullptr;
        Button* myWorkButton = nullptr;
        Button* settingsButton1 = nullptr;
        RectTransform* myWorkPanel = nullptr;
        MyWorkUIItem* myWorkUIItemTemplate = nullptr;
        ScrollRect* pictureScrollRect = nullptr;
        Button* galleryButton = nullptr;
        Button* settingsButton2 = nullptr;
    };
    void SetLayout(const Layout& layout);

    void Init() override;
    void Show() override;
    void Hide() override;

    void SwitchToMyWork();
    void SwitchToGallery();
    // Re-places the ad cards before every fifth visible gallery cell.
    void SpawnListNative();
    // Destroys the cell that shows this very record (not one with equal contents).
    void DeleteMyWorkItem(const MyWorkData& myWorkData);

    // The gallery's filter changed: a position kept for the filter before belongs to it no more.
    void KeepTheme(PictureTheme theme);

    void OnGalleryButtonClick();
    void OnMyWorkButtonClick();
    void OnSettingButtonClick();

    [[nodiscard]] const std::vector<Ref<PictureUIItem>>& PictureUIItems() const { return _pictureItems; }
    [[nodiscard]] const std::vector<Ref<MyWorkUIItem>>& MyWorkUIItems() const { return _myWorkUIItems; }
    [[nodiscard]] const std::vector<Ref<ItemNativeAds>>& NativeList() const { return nativeList; }
    // The gallery's ad loader fills these while the screen shows.
    [[nodiscard]] bool IsListShowing() const override { return IsShowing(); }
    [[nodiscard]] std::vector<NativeAdCard*> NativeAdCards() const override;

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool _isShowMyWork() const;
    void CreatePictureItems();
    void CreateMyWorkItems();
    void SetPanels(bool showMyWork);
    // The first show of this lobby puts the player back where they left the last one.
    void ReturnToPlace();
    void ListenToScrolls();

    Ref<GalleryThemeController> _galleryThemeController;
    Ref<RectTransform> _galleryPanel;
    Ref<PictureUIItem> _pictureItemTemplate;
    Ref<ItemNativeAds> _pictureItemNative;
    Ref<ScrollRect> _myWorkScrollRect;
    ButtonBinding _myWorkButton;
    ButtonBinding _settingsButton1;
    Ref<RectTransform> _myWorkPanel;
    Ref<MyWorkUIItem> _myWorkUIItemTemplate;
    Ref<ScrollRect> _pictureScrollRect;
    ButtonBinding _galleryButton;
    ButtonBinding _settingsButton2;
    std::vector<Ref<PictureUIItem>> _pictureItems;
    std::vector<Ref<MyWorkUIItem>> _myWorkUIItems;
    std::vector<Ref<ItemNativeAds>> nativeList;
    std::vector<Ref<PictureUIItem>> activeItems;
    LobbyPlace _placeLeft;
    bool _isPlaceRestored = false;
    Event<Vector2>::Handle _galleryScrolled = 0;
    Event<Vector2>::Handle _myWorkScrolled = 0;
};

}  // namespace hueleaf
