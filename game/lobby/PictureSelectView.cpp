/*
 * Fills the lobby's two lists from the catalogue and the saved works, switches between their
 * panels and carries the player's position from one lobby to the next. Init copies the shared
 * place record before making any cell, and the first Show puts that copy back once it has chosen a
 * panel. From then on scroll listeners write each movement into the shared record, where the next
 * lobby finds it. The ad cards depend on which gallery cells are active, so they are placed again
 * whenever SpawnListNative runs.
 */
#include "game/lobby/PictureSelectView.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/GalleryThemeController.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/SettingsView.h"
#include "game/shell/SceneComunicator.h"
#include "platform/Log.h"

namespace hueleaf {
namespace {

// Passes a missing list or missing content on as null, so callers have one pointer to check.
GameObject* ContentOf(ScrollRect* scroll) {
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->GetGameObject() : nullptr;
}

// The shared record, not this screen's copy: writes here are what the next lobby starts from,
// while _placeLeft stays as it was at Init.
LobbyPlace& Place() { return SceneComunicator::Instance()->LobbyPlace; }

// An empty position leaves the list where it is. The horizontal position is read back and set
// again, so only the vertical one changes.
void ScrollTo(ScrollRect* scroll, const std::optional<float>& vertical) {
    if (scroll && vertical) scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), *vertical});
}

// Zero stands for "not listening". The handle is cleared even when the list is gone, so
// ListenToScrolls can register again later.
void Unlisten(ScrollRect* scroll, Event<Vector2>::Handle& handle) {
    if (scroll && handle != 0) scroll->onValueChanged.RemoveListener(handle);
    handle = 0;
}

}  // namespace

// Has to run before Init, which makes no cells for a list whose template or content is missing.
void PictureSelectView::SetLayout(const Layout& layout) {
    _galleryThemeController = layout.galleryThemeController;
    _galleryPanel = layout.galleryPanel;
    _pictureItemTemplate = layout.pictureItemTemplate;
    _pictureItemNative = layout.pictureItemNative;
    _myWorkScrollRect = layout.myWorkScrollRect;
    _myWorkButton.SetButton(layout.myWorkButton);
    _settingsButton1.SetButton(layout.settingsButton1);
    _myWorkPanel = layout.myWorkPanel;
    _myWorkUIItemTemplate = layout.myWorkUIItemTemplate;
    _pictureScrollRect = layout.pictureScrollRect;
    _galleryButton.SetButton(layout.galleryButton);
    _settingsButton2.SetButton(layout.settingsButton2);
}

bool PictureSelectView::_isShowMyWork() const { return SceneComunicator::Instance()->PersistentData.IsShowMyWork; }

void PictureSelectView::Init() {
    UIView::Init();
    // Taken before the cells are made: placing them moves the lists.
    _placeLeft = Place();
    // The request to keep the filter is good for one lobby. It is cleared in the shared record,
    // and ReturnToPlace reads it from the copy taken just above.
    Place().KeepGalleryTheme = false;
    CreatePictureItems();
    CreateMyWorkItems();
}

void PictureSelectView::CreatePictureItems() {
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    GameObject* content = ContentOf(_pictureScrollRect.Get());
    PictureUIItem* itemTemplate = _pictureItemTemplate.Get();
    if (catalogue && content && itemTemplate) {
        for (const PictureConfig& entry : catalogue->Configs) {
            PictureUIItem* item = Instantiate(*itemTemplate, content);
            item->Init(entry);
            _pictureItems.emplace_back(item);
            item->LoadPictureData(*DataManager::Instance()->GetCurrentPictureData(entry.ID));
            activeItems.emplace_back(item);
        }
    }
    SpawnListNative();
}

// Each cell is handed the saved record itself, not a copy of its fields, which is what lets
// DeleteMyWorkItem find a cell by the record's address.
void PictureSelectView::CreateMyWorkItems() {
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    GameObject* content = ContentOf(_myWorkScrollRect.Get());
    MyWorkUIItem* itemTemplate = _myWorkUIItemTemplate.Get();
    if (!catalogue || !content || !itemTemplate) return;
    for (const auto& record : DataManager::Instance()->GetMyWorkDatas()) {
        if (!record) continue;
        const PictureConfig* entry = catalogue->GetPicture(record->ConfigID);
        // The record stays in the saved data (the picture may come back with an update); it only
        // gets no cell, since there is nothing to draw it with.
        if (entry == nullptr) {
            Log::Warning("My works: work " + record->ID + " is not listed; its picture " +
                         std::to_string(record->ConfigID) + " is not in the catalogue");
            continue;
        }
        MyWorkUIItem* item = Instantiate(*itemTemplate, content);
        item->Init(*entry);
        item->LoadPictureData(record);
        _myWorkUIItems.emplace_back(item);
    }
}

void PictureSelectView::Show() {
    UIView::Show();
    for (const auto& card : nativeList)
        if (ItemNativeAds* ad = card.Get()) ad->ShowCard();
    // The panel is chosen before ReturnToPlace, which may override it and must have the last word
    // on filter and scroll.
    if (_isShowMyWork())
        SwitchToMyWork();
    else
        SwitchToGallery();
    ReturnToPlace();
}

void PictureSelectView::ReturnToPlace() {
    // The exchange returns the old flag: false on the first call, which goes on, and true on later
    // ones, which leave the player's current position alone.
    if (std::exchange(_isPlaceRestored, true)) return;
    GalleryThemeController* controller = _galleryThemeController.Get();
    // Only a deletion from the gallery asks for this: back to that panel and filter, whichever
    // panel the hand-over record names.
    if (_placeLeft.KeepGalleryTheme && controller) {
        // SwitchToGallery would select the All theme first, so the panels are set directly here.
        SetPanels(false);
        controller->SelectTheme(_placeLeft.GalleryTheme);
        // Cards are placed by counting active cells, so they have to follow the change of filter.
        SpawnListNative();
    }
    // A scroll position only makes sense for the filter it was recorded under, so it is dropped
    // when the current filter is a different one.
    if (Place().GalleryTheme == _placeLeft.GalleryTheme) ScrollTo(_pictureScrollRect.Get(), _placeLeft.GalleryScroll);
    ScrollTo(_myWorkScrollRect.Get(), _placeLeft.MyWorkScroll);
    ListenToScrolls();
}

void PictureSelectView::KeepTheme(PictureTheme theme) {
    // Choosing the same filter again must not lose the recorded position; only a real change
    // clears it.
    if (Place().GalleryTheme == theme) return;
    Place().GalleryTheme = theme;
    Place().GalleryScroll.reset();
}

// Called from both OnEnable and ReturnToPlace. A handle other than zero means the list is already
// listened to, so the second call adds nothing.
void PictureSelectView::ListenToScrolls() {
    if (ScrollRect* scroll = _pictureScrollRect.Get(); scroll && _galleryScrolled == 0)
        _galleryScrolled = scroll->onValueChanged.AddListener([](Vector2 at) { Place().GalleryScroll = at.y; });
    if (ScrollRect* scroll = _myWorkScrollRect.Get(); scroll && _myWorkScrolled == 0)
        _myWorkScrolled = scroll->onValueChanged.AddListener([](Vector2 at) { Place().MyWorkScroll = at.y; });
}

void PictureSelectView::Hide() {
    UIView::Hide();
    for (const auto& card : nativeList)
        if (ItemNativeAds* ad = card.Get()) ad->GetGameObject()->SetActive(false);
}

void PictureSelectView::SetPanels(bool showMyWork) {
    if (RectTransform* panel = _myWorkPanel.Get()) panel->GetGameObject()->SetActive(showMyWork);
    if (RectTransform* panel = _galleryPanel.Get()) panel->GetGameObject()->SetActive(!showMyWork);
}

void PictureSelectView::SwitchToMyWork() { SetPanels(true); }

// Always goes back to the All theme, so a filter chosen earlier does not survive a trip to my
// works.
void PictureSelectView::SwitchToGallery() {
    if (GalleryThemeController* controller = _galleryThemeController.Get()) controller->SelectTheme(PictureTheme::All);
    SetPanels(false);
}

// Rebuilds everything from the cells' present active flags, so it can be called again after any
// change of filter. The old cards go first; without a template or content the gallery is then left
// with none.
void PictureSelectView::SpawnListNative() {
    activeItems.clear();
    for (const auto& ref : _pictureItems)
        if (PictureUIItem* item = ref.Get(); item && item->GetGameObject()->ActiveSelf()) activeItems.push_back(ref);

    for (const auto& card : nativeList)
        if (ItemNativeAds* ad = card.Get()) Object::Destroy(ad->GetGameObject());
    nativeList.clear();

    GameObject* content = ContentOf(_pictureScrollRect.Get());
    ItemNativeAds* cardTemplate = _pictureItemNative.Get();
    if (!content || !cardTemplate) return;
    // With 10 active cells, cards go before indexes 4 and 8, giving four cells, a card, four
    // cells, a card and two cells. With four or fewer there is no card.
    for (std::size_t i = 4; i < activeItems.size(); i += 4) {
        PictureUIItem* before = activeItems[i].Get();
        if (before == nullptr) continue;
        ItemNativeAds* card = Instantiate(*cardTemplate, content);
        nativeList.emplace_back(card);
        // The sibling index is read afresh for each card, because hidden cells and the cards
        // already inserted make it differ from i.
        card->GetGameObject()->SetSiblingIndex(before->GetGameObject()->GetSiblingIndex());
    }
}

// The pointers are plain ones, good only until SpawnListNative next destroys the cards, so they
// should not be kept.
std::vector<NativeAdCard*> PictureSelectView::NativeAdCards() const {
    std::vector<NativeAdCard*> cards;
    for (const auto& card : nativeList)
        if (ItemNativeAds* ad = card.Get()) cards.push_back(ad);
    return cards;
}

// The cell pointer is taken before the erase, which invalidates the iterator; hence the return
// straight after. A record with no cell changes nothing.
void PictureSelectView::DeleteMyWorkItem(const MyWorkData& myWorkData) {
    for (auto it = _myWorkUIItems.begin(); it != _myWorkUIItems.end(); ++it) {
        MyWorkUIItem* item = it->Get();
        if (item == nullptr || item->Data().get() != &myWorkData) continue;
        _myWorkUIItems.erase(it);
        item->ForgetKeptMiniature();
        Object::Destroy(item->GetGameObject());
        return;
    }
}

void PictureSelectView::OnGalleryButtonClick() {
    ClickFeedback::Play();
    SwitchToGallery();
}

void PictureSelectView::OnMyWorkButtonClick() {
    ClickFeedback::Play();
    SwitchToMyWork();
}

void PictureSelectView::OnSettingButtonClick() {
    ClickFeedback::Play();
    if (auto* settings = UIManager::Instance()->GetView<SettingsView>()) settings->Show();
    ScreenCollaborators::LoadBannerAds();
}

void PictureSelectView::OnEnable() {
    _galleryButton.Bind([this] { OnGalleryButtonClick(); });
    _myWorkButton.Bind([this] { OnMyWorkButtonClick(); });
    _settingsButton1.Bind([this] { OnSettingButtonClick(); });
    _settingsButton2.Bind([this] { OnSettingButtonClick(); });
    ListenToScrolls();
}

// Undoes OnEnable. The button callbacks hold this screen's pointer, so they must not stay bound
// while it is disabled.
void PictureSelectView::OnDisable() {
    _galleryButton.Unbind();
    _myWorkButton.Unbind();
    _settingsButton1.Unbind();
    _settingsButton2.Unbind();
    Unlisten(_pictureScrollRect.Get(), _galleryScrolled);
    Unlisten(_myWorkScrollRect.Get(), _myWorkScrolled);
}

void PictureSelectView::DescribeState(StateWriter& writer) const {
    UIView::DescribeState(writer);
    writer.Set("pictureItems", _pictureItems.size());
    writer.Set("myWorkItems", _myWorkUIItems.size());
    writer.Set("nativeCards", nativeList.size());
    std::size_t shown = 0;
    // An entry whose card is gone counts in nativeCards but not here.
    for (const auto& card : nativeList) shown += card && card->GetGameObject()->ActiveSelf() ? 1 : 0;
    writer.Set("nativeCardsShown", shown);
}

}  // namespace hueleaf
