/*
 * Decides when an ad card's object is active, from two inputs: the ad loader's calls and the calm
 * mode switch. Requests to show go through Reveal, which either activates the object or remembers
 * in _hiddenByCalmMode that it is owed. OnNoAdsChanged settles that debt when calm mode ends.
 */
#include "game/lobby/ItemNativeAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"

namespace hueleaf {

void ItemNativeAds::SetActive(bool isActive) {
    isShowing = isActive;
    if (!isActive) {
        // hasAd stays as it was, so CheckActive can bring a filled card back later without a new
        // ad.
        GetGameObject()->SetActive(false);
        return;
    }
    Reveal();
    hasAd = true;
    if (load) load->SetActive(false);
}

void ItemNativeAds::CheckActive() {
    if (!hasAd) return;
    Reveal();
    if (load) load->SetActive(false);
}

void ItemNativeAds::Reveal() {
    const bool calm = AdsManager::IsNoAds();
    // Rewritten on each call, so a reveal outside calm mode also clears an older debt.
    _hiddenByCalmMode = calm;
    GetGameObject()->SetActive(!calm);
}

bool ItemNativeAds::IsLoading() const { return load && load->ActiveSelf(); }

void ItemNativeAds::ShowCard() { Reveal(); }

NativeAdCard::Elements ItemNativeAds::AdElements() const {
    return {.BigIcon = bigIcon.Get(),
            .SmallIconChoice = smallIconChoice.Get(),
            .Headline = headline.Get(),
            .Advertiser = advertiser.Get(),
            .Cta = cta.Get()};
}

bool ItemNativeAds::IsCardActive() const { return GetGameObject()->ActiveInHierarchy(); }

void ItemNativeAds::KeepAd(std::shared_ptr<NativeAd> ad) { _ad = std::move(ad); }

void ItemNativeAds::Awake() {
    // Bound to the object's lifetime rather than to its being enabled: a card hidden by calm mode
    // is inactive and must still hear that the mode has ended.
    _noAdsHandle = AdsManager::NoAdsChanged().AddListener([this](bool noAds) { OnNoAdsChanged(noAds); });
}

void ItemNativeAds::OnDestroy() { AdsManager::NoAdsChanged().RemoveListener(_noAdsHandle); }

void ItemNativeAds::OnNoAdsChanged(bool noAds) {
    if (noAds) {
        // Read before the object is switched off, or it would be false each time. A card that was
        // already inactive is thus not brought up when calm mode ends.
        _hiddenByCalmMode = GetGameObject()->ActiveSelf();
        GetGameObject()->SetActive(false);
    } else if (_hiddenByCalmMode) {
        _hiddenByCalmMode = false;
        GetGameObject()->SetActive(true);
    }
}

void ItemNativeAds::SetLayout(const Layout& layout) {
    bigIcon = layout.BigIcon;
    smallIconChoice = layout.SmallIconChoice;
    headline = layout.Headline;
    advertiser = layout.Advertiser;
    cta = layout.Cta;
    load = layout.Load;
}

void ItemNativeAds::DescribeState(StateWriter& writer) const {
    writer.Set("showing", isShowing);
    writer.Set("hasAd", hasAd);
    writer.Set("loading", IsLoading());
}

}  // namespace hueleaf
