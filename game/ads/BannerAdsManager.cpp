/*
 * Runs two independent ad cycles on the second ad service. An interstitial is loaded, held, shown
 * and, once gone, replaced after a short delay; the caller's action waits in `actionFullAds`
 * meanwhile, and `doneAdsInterval` stays false from the show until the following pause has ended.
 * The banner keeps one view across reloads, taking its event handlers off and putting them back
 * around each request. Failed loads of either kind are repeated through Invoker with a delay from
 * RetrySchedule, and paid banner events are turned into analytics and revenue records.
 */
#include "game/ads/BannerAdsManager.h"

#include <exception>

#include "BuildSettings.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Ref.h"
#include "engine/core/StateWriter.h"
#include "engine/tween/Invoker.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsReporting.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/RetrySchedule.h"
#include "game/analytics/RemoteConfigControl.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

constexpr float kReloadAfterClose = 0.5f;
constexpr double kMicrosPerUnit = 1000000.0;

}  // namespace

SecondaryAdService& BannerAdsManager::Ads() { return Services::Current().SecondaryAds(); }

void BannerAdsManager::Awake() {
    if (!TakePlace()) return;
    // The handlers in this class change its fields directly, without MainThreadDispatcher, so they
    // depend on events arriving on the main thread.
    Ads().SetRaiseAdEventsOnMainThread(true);
    Ads().Initialize([](const std::string& status) { Log::Error("BannerAdsManager: ad SDK started: " + status); });
    // The debug flag holds back this load only; the banner methods do not look at it.
    if (!isDebug) LoadInterstitialAd();
}

void BannerAdsManager::LoadInterstitialAd() {
    // The old ad goes before the new request, so until the answer arrives nothing is held and both
    // show methods complete their action at once.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd = nullptr;
    }
    AdRequest request;
    request.Keywords.push_back(build::kAdTargetingKeyword);
    Ads().LoadInterstitialAd(build::kFallbackInterstitialAdUnit, request,
                             [self = Ref<BannerAdsManager>(this)](std::shared_ptr<FullScreenAd> ad,
                                                                  std::optional<AdError> error) {
                                 BannerAdsManager* manager = self.Get();
                                 if (manager == nullptr) return;
                                 if (ad && !error) {
                                     // A success resets the count, so the next failure starts
                                     // again from the delay for attempt 1.
                                     manager->interstitialRetryAttempt = 0;
                                     manager->interstitialAd = ad;
                                     manager->RegisterInterEventHandlers(*ad);
                                     return;
                                 }
                                 Log::Error("interstitial ad failed to load an ad with error : " +
                                            (error ? error->Message : std::string("no ad")));
                                 // Raised before the delay is computed: the first failure asks for
                                 // the delay of attempt 1, the second for that of attempt 2. There
                                 // is no limit on attempts.
                                 ++manager->interstitialRetryAttempt;
                                 Engine::Current().Get<Invoker>().Invoke(
                                     *manager, "LoadInterstitialAd", RetrySchedule::Delay(static_cast<float>(manager->interstitialRetryAttempt), RetrySchedule::kFullScreenCap),
                                     [manager] { manager->LoadInterstitialAd(); });
                             });
}

// Called once for each loaded ad. Closing and failing to show end the same way, so the pending
// action runs in both cases.
void BannerAdsManager::RegisterInterEventHandlers(FullScreenAd& ad) {
    Ref<BannerAdsManager> self(this);
    ad.Events().OnAdFullScreenContentClosed.AddListener([self] {
        if (BannerAdsManager* manager = self.Get()) manager->OnInterstitialGone();
    });
    ad.Events().OnAdFullScreenContentFailed.AddListener([self](const AdError&) {
        if (BannerAdsManager* manager = self.Get()) manager->OnInterstitialGone();
    });
}

// Holding an ad is not enough: the ad itself must also report that it can still be shown.
bool BannerAdsManager::CanShowHeldInterstitial() const { return interstitialAd && interstitialAd->CanShowAd(); }

// Callers must have checked CanShowHeldInterstitial, as the ad is used here without a null test.
// ResumeFromAds stops AppOpenAdManager from adding an app-open ad when the player comes back from
// this one.
void BannerAdsManager::ShowHeldInterstitial(std::function<void()> action) {
    AppOpenAdManager::ResumeFromAds = true;
    doneAdsInterval = false;
    // Held before the show, so an answer raised from inside Show still finds it.
    actionFullAds = std::move(action);
    interstitialAd->Show();
}

void BannerAdsManager::ShowAdInter(std::function<void()> action) {
    if (doneAdsInterval && CanShowHeldInterstitial()) {
        ShowHeldInterstitial(std::move(action));
        return;
    }
    // Logged only when the pause is over, because then a missing ad is the reason; during a pause
    // the action runs silently.
    if (doneAdsInterval) Log::Error("Interstitial ad is not ready yet.");
    action();
}

void BannerAdsManager::ShowAdInterAsAOA(std::function<void()> action) {
    if (!CanShowHeldInterstitial()) {
        Log::Error("Interstitial ad is not ready yet.");
        action();
        return;
    }
    // Skips the pause test but still closes the pause flag, so a ShowAdInter that follows is held
    // back until the next pause ends.
    ShowHeldInterstitial(std::move(action));
}

void BannerAdsManager::OnInterstitialGone() {
    // A second event for the same show finds no action and so starts no second pause. While the
    // action runs `doneAdsInterval` is still false, so a ShowAdInter called from it completes
    // without an ad.
    if (actionFullAds) {
        std::function<void()> action = std::move(actionFullAds);
        actionFullAds = nullptr;
        action();
        SetAdsInterval();
    }
    AppOpenAdManager::ResumeFromAds = false;
    // The used ad is destroyed by this delayed LoadInterstitialAd, after its own event callback
    // has returned.
    Engine::Current().Get<Invoker>().Invoke(*this, "LoadInterstitialAd", kReloadAfterClose,
                                            [this] { LoadInterstitialAd(); });
}

void BannerAdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartRoutine(*this, WaitEndAdsInterval());
}

Task<> BannerAdsManager::WaitEndAdsInterval() {
    // The length is read when the pause starts, so a config change during it takes effect from the
    // next pause.
    const int seconds = RemoteConfigControl::AdsIntervalAndroid();
    co_await DelayRealtime(static_cast<float>(seconds));
    doneAdsInterval = true;
}

void BannerAdsManager::LoadBannerAds() {
    if (AdsManager::IsNoAds()) return;
    // A reused view still carries the handlers of the previous request. Without removing them, the
    // registration below would add a second set and each event would be handled twice.
    if (bannerViewAd)
        RemoveBannerEventHandlers();
    else
        CreateBannerView();
    if (!bannerViewAd) return;
    AdRequest request;
    // Asks for a collapsible banner anchored to the bottom, matching the position the view is
    // created with.
    request.Extras["collapsible"] = "bottom";
    Log::Error("------Loading banner ad.");
    bannerViewAd->LoadAd(request);
    RegisterBannerEventHandlers();
    ShowBanner();
}

void BannerAdsManager::CreateBannerView() {
    if (AdsManager::IsNoAds()) return;
    DestroyBanner();
    bannerViewAd = Ads().CreateBannerView(build::kBannerAdUnit, AdPosition::Bottom);
    // HideBanner returns early when the flag is false, so it is set first; the new view is then
    // really hidden and the flag ends up false, ready for ShowBanner.
    isBannerShowing = true;
    HideBanner();
}

void BannerAdsManager::ShowBanner() {
    if (isBannerShowing || !bannerViewAd) return;
    isBannerShowing = true;
    bannerViewAd->Show();
}

void BannerAdsManager::HideBanner() {
    if (!isBannerShowing) return;
    // The flag is cleared even when there is no view to hide.
    isBannerShowing = false;
    if (bannerViewAd) bannerViewAd->Hide();
}

void BannerAdsManager::DestroyBanner() {
    if (!bannerViewAd) return;
    Log::Info("Destroying banner ad.");
    // Must come while the view is still held, since the removal does nothing without one.
    RemoveBannerEventHandlers();
    bannerViewAd->Destroy();
    bannerViewAd = nullptr;
}

void BannerAdsManager::RegisterBannerEventHandlers() {
    if (!bannerViewAd) return;
    Ref<BannerAdsManager> self(this);
    BannerViewEvents& events = bannerViewAd->Events();
    // The handles are the only way to take these listeners off again, so a second registration
    // needs a removal first or the earlier handles are overwritten.
    _bannerLoadedHandle = events.OnBannerAdLoaded.AddListener([self] {
        if (BannerAdsManager* manager = self.Get()) manager->OnBannerAdLoaded();
    });
    _bannerFailedHandle = events.OnBannerAdLoadFailed.AddListener([self](const AdError& error) {
        if (BannerAdsManager* manager = self.Get()) manager->OnBannerAdLoadFailed(error);
    });
    _bannerPaidHandle = events.OnAdPaid.AddListener([self](const AdValue& value) {
        if (BannerAdsManager* manager = self.Get()) manager->OnAdPaid(value);
    });
}

void BannerAdsManager::RemoveBannerEventHandlers() {
    if (!bannerViewAd) return;
    BannerViewEvents& events = bannerViewAd->Events();
    events.OnBannerAdLoaded.RemoveListener(_bannerLoadedHandle);
    events.OnBannerAdLoadFailed.RemoveListener(_bannerFailedHandle);
    events.OnAdPaid.RemoveListener(_bannerPaidHandle);
    _bannerLoadedHandle = _bannerFailedHandle = _bannerPaidHandle = 0;
}

void BannerAdsManager::OnBannerAdLoaded() { bannerRetryAttempt = 0; }

void BannerAdsManager::OnBannerAdLoadFailed(const AdError& error) {
    Log::Error("================================Banner view failed to load an ad with error : " + error.Message);
    ++bannerRetryAttempt;
    // The retry goes through LoadBannerAds, which reuses the view and tests "NoAds" again, so
    // setting it in the meantime ends the retries.
    Engine::Current().Get<Invoker>().Invoke(*this, "LoadBannerAds", RetrySchedule::Delay(static_cast<float>(bannerRetryAttempt), RetrySchedule::kFullScreenCap),
                                            [this] { LoadBannerAds(); });
}

void BannerAdsManager::OnAdPaid(const AdValue& adValue) {
    try {
        // The view may already be gone when the event arrives; the revenue is then reported with
        // default response info.
        const BannerResponseInfo response = bannerViewAd ? bannerViewAd->GetResponseInfo() : BannerResponseInfo{};
        // Micros are millionths of a currency unit: 12345 becomes 0.012345.
        const double value = static_cast<double>(adValue.ValueMicros) / kMicrosPerUnit;
        const AdsReporting::Parameters parameters{{"ad_platform", response.MediationAdapterClassName},
                                                  {"ad_source", response.LoadedAdSourceName},
                                                  {"ad_unit_name", std::string(build::kBannerAdUnit)},
                                                  {"ad_format", std::string("BANNER")},
                                                  {"value", value},
                                                  {"currency", std::string("USD")}};
        AdsReporting::LogEvent("ad_impression", parameters);
        AdsReporting::LogEvent("ad_impression_abi", parameters);
        AdsReporting::RevenueRecord record;
        record.MonetizationNetwork = response.LoadedAdSourceName;
        record.MediationNetworkCode = AdsReporting::kSelfMediatedNetworkCode;
        record.Revenue = value;
        record.Currency = "USD";
        // This map holds text, so the amount goes through ValueText here, while `Revenue` keeps
        // the number.
        record.Values = {{"ad_platform", response.MediationAdapterClassName},
                         {"ad_source", response.LoadedAdSourceName},
                         {"ad_unit_name", build::kBannerAdUnit},
                         {"ad_format", "BANNER"},
                         {"placement", ""},
                         {"value", AdsReporting::ValueText(value)},
                         {"currency", "USD"}};
        AdsReporting::LogAdRevenue(record);
    } catch (const std::exception& error) {
        Log::Error(std::string("BannerAdsManager: banner revenue report failed: ") + error.what());
    }
}

void BannerAdsManager::DescribeState(StateWriter& writer) const {
    writer.Set("isBannerShowing", isBannerShowing);
    writer.Set("hasBannerView", bannerViewAd != nullptr);
    writer.Set("doneAdsInterval", doneAdsInterval);
    // Tells only that an ad is held, not that CanShowAd would accept it.
    writer.Set("hasInterstitial", interstitialAd != nullptr);
}

}  // namespace hueleaf
