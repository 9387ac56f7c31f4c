/*
 * Keeps one app-open ad in hand: a load fills `ad`, a show puts it on screen, and its closing or
 * failure to present drops it and loads the next. Load answers and ad events pass through
 * OnMainThread before they touch the manager's fields. The caller's done action waits in
 * `actionFullAds`, and whichever of the paid, closed or failed handlers comes first runs it
 * through RunPendingAction.
 */
#include "game/ads/AppOpenAdManager.h"

#include "BuildSettings.h"
#include "engine/core/StateWriter.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossThreadRef.h"
#include "game/ads/MainThreadDispatcher.h"
#include "game/analytics/RemoteConfigControl.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// From the ad service's thread: `work` runs on the main thread at the next drain while the
// manager lives. With no dispatcher the answer is lost (and said so): the thread it arrived on
// must not be brought down by it.
void OnMainThread(const CrossThreadRef<AppOpenAdManager>& manager, std::function<void(AppOpenAdManager&)> work) {
    try {
        MainThreadDispatcher::Instance().Enqueue(std::function<void()>([manager, work = std::move(work)] {
            // The manager may be destroyed between the enqueue and the drain, so it is looked up
            // only here.
            if (AppOpenAdManager* live = manager.Get()) work(*live);
        }));
    } catch (const DispatcherMissing& error) {
        Log::Error(error.what());
    }
}

}  // namespace

void AppOpenAdManager::Awake() {
    if (!TakePlace()) return;
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    if (ad) return;
    Log::Error("------------------------App open ad is loading...");
    const CrossThreadRef<AppOpenAdManager> self(this);
    Services::Current().SecondaryAds().LoadAppOpenAd(
        build::kAppOpenAdUnit, AdOrientation::Portrait, AdRequest{},
        [self](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
            if (loaded && !error) {
                OnMainThread(self, [loaded](AppOpenAdManager& manager) { manager.OnAdLoaded(loaded); });
                return;
            }
            // An answer may bring neither ad nor error; the default gives the failure path a
            // message to log.
            const AdError reason = error.value_or(AdError{0, "no ad"});
            OnMainThread(self, [reason](AppOpenAdManager& manager) { manager.OnAdLoadFailed(reason); });
        });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<FullScreenAd> loaded) {
    Log::Error("-======App open ad is loaded.");
    ad = std::move(loaded);
    tierIndex = 1;
    actionFullAds = nullptr;
}

void AppOpenAdManager::OnAdLoadFailed(const AdError& error) {
    Log::Error("======Failed to load the ad. (reason: " + error.Message + ")");
    // Counting starts at 1 with a limit of 3: the first failure makes 2 and the second 3, each
    // loading again at once; the third makes 4, which ends the burst and resets the count.
    ++tierIndex;
    if (tierIndex <= kLoadsPerBurst) {
        LoadAd();
        return;
    }
    tierIndex = 1;
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    const AdsManager* gate = AdsManager::Instance();
    // Without a gate only the debug test is skipped. `actionDone` is called unchecked, so it must
    // not be empty.
    if ((gate && gate->isDebug) || AdsManager::IsNoAds() || RemoteConfigControl::AppOpenAds() == 0 || !ad ||
        isShowingAd) {
        actionDone();
        return;
    }
    // Handlers and action are in place before Show, so an event raised during the call finds both.
    SubscribeHandlers(*ad);
    actionFullAds = std::move(actionDone);
    ad->Show();
}

void AppOpenAdManager::SubscribeHandlers(FullScreenAd& shown) {
    const CrossThreadRef<AppOpenAdManager> self(this);
    FullScreenAdEvents& events = shown.Events();
    events.OnAdFullScreenContentClosed.AddListener(
        [self] { OnMainThread(self, [](AppOpenAdManager& m) { m.HandleAdDidDismissFullScreenContent(); }); });
    events.OnAdFullScreenContentFailed.AddListener([self](const AdError& error) {
        OnMainThread(self, [error](AppOpenAdManager& m) { m.HandleAdFailedToPresentFullScreenContent(error); });
    });
    events.OnAdFullScreenContentOpened.AddListener(
        [self] { OnMainThread(self, [](AppOpenAdManager& m) { m.HandleAdDidPresentFullScreenContent(); }); });
    events.OnAdImpressionRecorded.AddListener(
        [self] { OnMainThread(self, [](AppOpenAdManager& m) { m.HandleAdDidRecordImpression(); }); });
    events.OnAdPaid.AddListener([self](const AdValue& value) {
        OnMainThread(self, [value](AppOpenAdManager& m) { m.HandlePaidEvent(value); });
    });
}

void AppOpenAdManager::RunPendingAction() {
    if (!actionFullAds) return;
    std::function<void()> action = std::move(actionFullAds);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly, and before
    // the call, so that a later event cannot run the action again.
    actionFullAds = nullptr;
    action();
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    // `ad` must be empty before LoadAd, which returns at once while one is held.
    ad = nullptr;
    isShowingAd = false;
    RunPendingAction();
    LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const AdError& error) {
    Log::Info("App open ad failed to present: " + error.Message);
    ad = nullptr;
    RunPendingAction();
    LoadAd();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression() { Log::Info("Recorded ad impression"); }

void AppOpenAdManager::HandlePaidEvent(const AdValue& adValue) {
    // The action can run while the ad is still up; the later closing then finds nothing pending
    // and only replaces the ad.
    RunPendingAction();
    Log::Info("Received paid event. (currency: " + adValue.CurrencyCode +
              ", value: " + std::to_string(adValue.ValueMicros));
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // BannerAdsManager sets ResumeFromAds around its own interstitial.
    if (ConfigResumeApp && !ResumeFromAds && !isStart) ShowAdIfAvailable([] {});
}

void AppOpenAdManager::DescribeState(StateWriter& writer) const {
    writer.Set("isStart", isStart);
    writer.Set("isShowingAd", isShowingAd);
    writer.Set("isAdAvailable", IsAdAvailable());
    writer.Set("resumeFromAds", ResumeFromAds);
}

}  // namespace hueleaf
