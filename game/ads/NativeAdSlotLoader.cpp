/*
 * Requests native ads and turns each result into main-thread state that a loader can place on a
 * card. Start, a retry and the end of calm mode go through RequestNativeAd, which queues
 * SendRequest on the dispatcher. The service's events come back the same way, so the loader's
 * fields are changed only on the main thread. A loaded ad waits in adNative with nativeLoaded set
 * until TakeLoadedAd claims it and FillCard copies it into a card; a failure schedules the next
 * request instead.
 */
#include "game/ads/NativeAdSlotLoader.h"

#include <exception>
#include <utility>

#include "BuildSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/tween/Invoker.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossThreadRef.h"
#include "game/ads/MainThreadDispatcher.h"
#include "game/ads/NativeAdCard.h"
#include "game/ads/RetrySchedule.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// Any thread: `work` runs on the main thread at the next drain while the loader lives. With no
// dispatcher the work is lost and said so; the service's thread must not be brought down by it.
void OnMainThread(const CrossThreadRef<NativeAdSlotLoader>& loader, std::function<void(NativeAdSlotLoader&)> work) {
    try {
        MainThreadDispatcher::Instance().Enqueue(std::function<void()>([loader, work = std::move(work)] {
            // The loader may be destroyed between enqueue and drain, so it is looked up only here,
            // on the main thread; work for a dead loader is dropped silently.
            if (NativeAdSlotLoader* live = loader.Get()) work(*live);
        }));
    } catch (const DispatcherMissing& error) {
        Log::Error(error.what());
    }
}

GameObject* ObjectOf(const Component* element) { return element ? element->GetGameObject() : nullptr; }

}  // namespace

void NativeAdSlotLoader::Awake() {
    // The listener holds a bare `this`, which is why OnDestroy has to remove it.
    _noAdsHandle = AdsManager::NoAdsChanged().AddListener([this](bool noAds) {
        // The exchange runs only when calm mode is off, so switching it on leaves the held flag
        // alone. However many requests were held, one goes out.
        if (!noAds && std::exchange(_isHeldByCalmMode, false)) RequestNativeAd();
    });
}

void NativeAdSlotLoader::OnDestroy() { AdsManager::NoAdsChanged().RemoveListener(_noAdsHandle); }

void NativeAdSlotLoader::Start() {
    // Set before the request is queued, because SendRequest reads it at the drain.
    idNative = build::kNativeAdUnit;
    RequestNativeAd();
}

AdRequest NativeAdSlotLoader::AdRequestBuild() { return AdRequest{}; }

// Call on the main thread: the CrossThreadRef is built here from `this`.
void NativeAdSlotLoader::RequestNativeAd() {
    OnMainThread(CrossThreadRef<NativeAdSlotLoader>(this), [](NativeAdSlotLoader& loader) { loader.SendRequest(); });
}

void NativeAdSlotLoader::SendRequest() {
    // Checked when sending rather than when queueing, so retries are held back as well, and a
    // switch flipped before the drain still counts.
    if (AdsManager::IsNoAds()) {
        _isHeldByCalmMode = true;
        return;
    }
    ++_requests;
    _adLoader = Services::Current().SecondaryAds().CreateNativeAdLoader(idNative);
    if (!_adLoader) return;
    // Handlers carry this reference instead of `this`, since the service may raise them on its own
    // thread after the loader is gone. All are attached before LoadAd so that no result can come
    // too early.
    const CrossThreadRef<NativeAdSlotLoader> self(this);
    NativeAdLoaderEvents& events = _adLoader->Events();
    events.OnNativeAdLoaded.AddListener([self](std::shared_ptr<NativeAd> ad) {
        // The captured pointer keeps the ad alive until the drain.
        OnMainThread(self, [ad](NativeAdSlotLoader& loader) { loader.HandleNativeAdLoaded(ad); });
    });
    events.OnAdFailedToLoad.AddListener([self](const AdError&) {
        OnMainThread(self, [](NativeAdSlotLoader& loader) { loader.HandleAdFailedToLoad(); });
    });
    events.OnNativeAdClicked.AddListener(
        [self] { OnMainThread(self, [](NativeAdSlotLoader& loader) { loader.isOpenNativeAds = true; }); });
    events.OnNativeAdClosed.AddListener(
        [self] { OnMainThread(self, [](NativeAdSlotLoader& loader) { loader.isOpenNativeAds = false; }); });
    _adLoader->LoadAd(AdRequestBuild());
}

void NativeAdSlotLoader::HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    // An ad that arrives before the previous one was placed replaces it.
    adNative = std::move(ad);
    nativeLoaded = true;
    temp = 0.0f;
}

void NativeAdSlotLoader::HandleAdFailedToLoad() {
    // Counted before the delay is computed. From the initial 1 the first failure gives 2^2 = 4,
    // then 2^3 = 8, where the cap holds it; after a success the row is 2, 4, 8, 8.
    temp += 1.0f;
    Engine::Current().Get<Invoker>().Invoke(*this, "RequestNativeAd", RetrySchedule::Delay(temp, RetrySchedule::kNativeCap),
                                            [this] { RequestNativeAd(); });
}

bool NativeAdSlotLoader::TakeLoadedAd() {
    if (!nativeLoaded) return false;
    // Clears only the flag; adNative stays set for FillCard to read.
    nativeLoaded = false;
    return true;
}

bool NativeAdSlotLoader::FillCard(NativeAdCard& card) {
    try {
        // Thrown to share the catch below, so a missing ad is logged and reported like any other
        // failure.
        if (!adNative) throw std::runtime_error("no ad to place");
        NativeAd& ad = *adNative;
        const NativeAdCard::Elements elements = card.AdElements();
        if (elements.BigIcon) elements.BigIcon->SetTexture(ad.GetIconTexture());
        if (elements.SmallIconChoice) elements.SmallIconChoice->SetTexture(ad.GetAdChoicesLogoTexture());
        if (elements.Headline) elements.Headline->SetText(ad.GetHeadlineText());
        if (elements.Advertiser) elements.Advertiser->SetText(ad.GetAdvertiserText());
        if (elements.Cta) elements.Cta->SetText(ad.GetCallToActionText());
        if (GameObject* icon = ObjectOf(elements.BigIcon)) ad.RegisterIconImageGameObject(*icon);
        if (GameObject* logo = ObjectOf(elements.SmallIconChoice)) ad.RegisterAdChoicesLogoGameObject(*logo);
        if (GameObject* headline = ObjectOf(elements.Headline)) ad.RegisterHeadlineTextGameObject(*headline);
        if (GameObject* cta = ObjectOf(elements.Cta)) ad.RegisterCallToActionGameObject(*cta);
        if (GameObject* advertiser = ObjectOf(elements.Advertiser)) ad.RegisterAdvertiserTextGameObject(*advertiser);
        // Handed over before the card is shown. An exception in an earlier step skips both calls,
        // though elements already written keep the new ad's content.
        card.KeepAd(adNative);
        card.SetActive(true);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Native ad: the card could not be filled: ") + error.what());
        return false;
    }
}

void NativeAdSlotLoader::DescribeState(StateWriter& writer) const {
    writer.Set("idNative", idNative);
    writer.Set("nativeLoaded", nativeLoaded);
    writer.Set("temp", temp);
    writer.Set("requests", _requests);
}

}  // namespace hueleaf
