/*
 * Gates full-screen ads between the game and the ad SDK: callers hand over an action, and it runs
 * at once, after an interstitial, or after an earned reward. Awake starts the SDK, whose
 * initialised event hooks up both ad formats and begins loading; from then on the SDK's events
 * drive reloads, retries and the waiting actions. Interstitials are spaced by doneAdsInterval,
 * which drops when one is shown and rises again when a timed routine ends. The done marker and the
 * no-ads choice live in the key-value store, so the static queries about them need no manager.
 */
#include "game/ads/AdsManager.h"

#include <exception>

#include "BuildSettings.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Ref.h"
#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "engine/tween/Invoker.h"
#include "game/ads/AdsReporting.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/BannerAdsManager.h"
#include "game/ads/RetrySchedule.h"
#include "game/analytics/RemoteConfigControl.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// Looked up on each call rather than kept, so a change of the current services takes effect at the
// next use.
KeyValueStore& Store() { return Services::Current().Store(); }


}  // namespace

PrimaryAdService& AdsManager::Ads() { return Services::Current().PrimaryAds(); }

// Whole seconds, with the fraction cut off; used to measure how long an interstitial took to load.
int AdsManager::GameSeconds() { return static_cast<int>(Time::TimeSinceStart()); }

float AdsManager::RetryDelay(int attempts) {
    return RetrySchedule::Delay(static_cast<float>(attempts), RetrySchedule::kFullScreenCap);
}

void AdsManager::CallLater(const char* methodName, float seconds, void (AdsManager::*method)()) {
    Engine::Current().Get<Invoker>().Invoke(*this, methodName, seconds, [this, method] { (this->*method)(); });
}

// In debug mode no listener is added and the SDK is not started; ShowAdUnit and ShowRewardVideo
// then run their actions straight away.
void AdsManager::Awake() {
    if (!TakePlace()) return;
    if (isDebug) return;
    // Subscribed before InitializeSdk, so the event is caught even if it is raised during that
    // call. The listener holds a Ref instead of a bare pointer because the service may raise the
    // event after this manager is gone.
    Ads().OnSdkInitializedEvent().AddListener([self = Ref<AdsManager>(this)] {
        if (AdsManager* gate = self.Get()) gate->OnSdkInitialized();
    });
    Ads().SetSdkKey(build::kAdSdkKey);
    Ads().InitializeSdk();
    // A store that has kRateKey but lacks kDoneAdsKey gets the latter here, so IsDone answers true
    // from this start on.
    if (Store().HasKey(kRateKey) && !Store().HasKey(kDoneAdsKey)) {
        Store().SetInt(kDoneAdsKey, 1);
        Store().Flush();
    }
}

void AdsManager::OnSdkInitialized() {
    Log::Info("AdsManager: the ad SDK is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsManager::InitializeInterstitialAds() {
    MediationAdEvents& events = Ads().Interstitial();
    Ref<AdsManager> self(this);
    // The SDK's events carry different arguments while these handlers take none, so the returned
    // listener accepts whatever it is given and ignores it. It copies self and handler by value,
    // since it outlives this call, and does nothing once the manager is gone.
    auto on = [self](void (AdsManager::*handler)()) {
        return [self, handler](const auto&...) {
            if (AdsManager* gate = self.Get()) (gate->*handler)();
        };
    };
    events.OnAdLoadedEvent.AddListener(on(&AdsManager::OnInterstitialLoaded));
    events.OnAdLoadFailedEvent.AddListener(on(&AdsManager::OnInterstitialLoadFailed));
    events.OnAdDisplayedEvent.AddListener([](const std::string&, const AdInfo&) {
        AdsReporting::SendAttributionEvent("af_inters_displayed");
    });
    events.OnAdDisplayFailedEvent.AddListener([self](const std::string&, const AdError& error, const AdInfo&) {
        if (AdsManager* gate = self.Get()) gate->OnInterstitialDisplayFailed(error);
    });
    events.OnAdClickedEvent.AddListener(on(&AdsManager::OnInterstitialClicked));
    events.OnAdHiddenEvent.AddListener(on(&AdsManager::OnInterstitialHidden));
    events.OnAdRevenuePaidEvent.AddListener([self](const std::string&, const AdInfo& info) {
        if (AdsManager* gate = self.Get()) gate->ReportRevenue(info);
    });
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    MediationAdEvents& events = Ads().Rewarded();
    Ref<AdsManager> self(this);
    auto on = [self](void (AdsManager::*handler)()) {
        return [self, handler](const auto&...) {
            if (AdsManager* gate = self.Get()) (gate->*handler)();
        };
    };
    events.OnAdLoadedEvent.AddListener(on(&AdsManager::OnRewardedLoaded));
    events.OnAdLoadFailedEvent.AddListener(on(&AdsManager::OnRewardedLoadFailed));
    events.OnAdDisplayedEvent.AddListener(on(&AdsManager::OnRewardedDisplayed));
    events.OnAdDisplayFailedEvent.AddListener(on(&AdsManager::OnRewardedDisplayFailed));
    events.OnAdClickedEvent.AddListener([](const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); });
    events.OnAdHiddenEvent.AddListener(on(&AdsManager::OnRewardedHidden));
    events.OnAdRevenuePaidEvent.AddListener([self](const std::string&, const AdInfo& info) {
        if (AdsManager* gate = self.Get()) gate->ReportRevenue(info);
    });
    events.OnAdReceivedRewardEvent.AddListener(on(&AdsManager::OnRewardedReceived));
    // The first rewarded load waits for kFirstRewardedLoad, whereas the first interstitial is
    // requested as soon as its listeners are in place.
    CallLater("LoadRewardedAd", kFirstRewardedLoad, &AdsManager::LoadRewardedAd);
}

// Requests an interstitial unless one is already waiting. While the SDK is not initialised it
// reschedules itself, counting the try in the same counter as failed loads, so both lengthen one
// shared row of attempts until a successful load sets it back to zero.
void AdsManager::LoadInterstitial() {
    Log::Info("Load Full Ads");
    if (!Ads().IsInitialized()) {
        ++interstitialRetryAttempt;
        const float delay = RetryDelay(interstitialRetryAttempt);
        Log::Info("Load Full Ads - the SDK is not initialised; reload in " + std::to_string(static_cast<int>(delay)) + " s");
        CallLater("LoadInterstitial", delay, &AdsManager::LoadInterstitial);
        return;
    }
    Log::Info("Load Full Ads - SDK ready");
    if (Ads().IsInterstitialReady(build::kInterstitialAdUnit)) {
        Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    Ads().LoadInterstitial(build::kInterstitialAdUnit);
    tracking_timeLoadAds = GameSeconds();
}

// Unlike LoadInterstitial, this gives up quietly when the SDK is not initialised and schedules no
// further try.
void AdsManager::LoadRewardedAd() {
    if (Ads().IsInitialized() && !Ads().IsRewardedAdReady(build::kRewardedAdUnit)) Ads().LoadRewardedAd(build::kRewardedAdUnit);
}

// Does nothing when offline or already initialised. No listener is added here: the one from Awake
// handles the initialised event.
void AdsManager::ReinitAdSdk() {
    if (!CheckInternet() || Ads().IsInitialized()) return;
    Ads().SetSdkKey(build::kAdSdkKey);
    Ads().InitializeSdk();
}

// If initialisation has not finished when ReinitAdSdk returns, the rewarded request is skipped and
// the interstitial one schedules its own retry.
void AdsManager::TryInitAndRequestAd() {
    ReinitAdSdk();
    LoadRewardedAd();
    LoadInterstitial();
}

// Runs actionDone immediately when no ad may be shown, so the caller's flow goes on either way; it
// must be callable, as it is not checked. With an interstitial ready, it is kept until the ad
// closes or fails to display. ignore_ads_interval lifts just the interval check: a missing done
// marker or the no-ads choice still prevents the ad.
void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position, std::function<void()> hasAd,
                            bool ignore_ads_interval) {
    if (isDebug) {
        actionDone();
        return;
    }
    forceAdsPosition = position;
    const std::string noAdsLine = std::string("check_noads_") + (IsNoAds() ? "True" : "False");
    Log::Error(noAdsLine);
    if (!IsDone() || IsNoAds()) {
        Log::Error(noAdsLine);
        actionDone();
        return;
    }
    if (!doneAdsInterval && !ignore_ads_interval) {
        Log::Info("miss time");
        actionDone();
        return;
    }
    AdsReporting::SendAttributionEvent("af_inters_logicgame");
    if (Ads().IsInterstitialReady(build::kInterstitialAdUnit)) {
        // Raised before the ad covers the game and lowered in OnInterstitialHidden.
        AppOpenAdManager::ResumeFromAds = true;
        Log::Info("ad ready, show ad");
        AdsReporting::SendAttributionEvent("af_inters_successfullyloaded");
        // Closes the gate as soon as an ad is shown, not when it ends. FinishInterstitial later
        // starts the wait that opens it again.
        doneAdsInterval = false;
        // Stored before ShowInterstitial, so an event raised during that call already finds the
        // action to run.
        actionFullAds = std::move(actionDone);
        if (hasAd) hasAd();
        Ads().ShowInterstitial(build::kInterstitialAdUnit);
        return;
    }
    // With no interstitial ready, the action passes to the banner manager, or runs here if there
    // is none. This path leaves doneAdsInterval as it was.
    if (BannerAdsManager* fallback = BannerAdsManager::Instance())
        fallback->ShowAdInter(std::move(actionDone));
    else
        actionDone();
}

void AdsManager::SetDone() {
    if (Store().HasKey(kDoneAdsKey)) return;
    Store().SetInt(kDoneAdsKey, 1);
    Store().Flush();
}

// The key's presence is what counts, not its value: a stored 0 would also read as done.
bool AdsManager::IsDone() { return Store().HasKey(kDoneAdsKey); }

bool AdsManager::IsNoAds() { return Store().GetInt(kNoAdsKey, 0) != 0; }

// Created on the first call and shared by all callers, so subscribers need no AdsManager instance.
Event<bool>& AdsManager::NoAdsChanged() {
    static Event<bool> changed;
    return changed;
}

// Setting the value it already has returns early, with no write and no event. The store is updated
// before the banner and the listeners are told, so a listener that calls IsNoAds reads the new
// value.
void AdsManager::SetNoAds(bool noAds) {
    if (IsNoAds() == noAds) return;
    Store().SetInt(kNoAdsKey, noAds ? 1 : 0);
    Store().Flush();
    if (BannerAdsManager* banner = BannerAdsManager::Instance()) {
        if (noAds)
            banner->HideBanner();
        else
            banner->LoadBannerAds();
    }
    NoAdsChanged().Invoke(noAds);
}

void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartRoutine(*this, WaitEndAdsInterval());
}

// The length is read once as the wait begins, so a configuration value that changes meanwhile
// applies from the next wait.
Task<> AdsManager::WaitEndAdsInterval() {
    const int seconds = RemoteConfigControl::AdsIntervalAndroid();
    co_await DelayRealtime(static_cast<float>(seconds));
    doneAdsInterval = true;
}

// Does nothing when no action waits, so a second closing event for the same ad neither repeats the
// action nor restarts the interval.
void AdsManager::FinishInterstitial() {
    if (!actionFullAds) return;
    // Moved out and cleared before it runs, because the action may call ShowAdUnit and store a new
    // one, which clearing afterwards would wipe. The explicit nullptr is needed since a moved-from
    // std::function is not guaranteed to be empty.
    std::function<void()> action = std::move(actionFullAds);
    actionFullAds = nullptr;
    // The gate is still closed while the action runs, so a ShowAdUnit call inside it shows no
    // second ad unless it ignores the interval.
    action();
    SetAdsInterval();
}

void AdsManager::OnInterstitialLoaded() {
    interstitialRetryAttempt = 0;
    LogAdEvent("inter_ad", "InterstitialAdLoadedEvent", "");
    // The load time becomes part of the event name. Both readings are cut to whole seconds: a
    // request at 12.9 s and a load at 15.1 s give 15 - 12, so the name ends in 3 although 2.2 s
    // passed.
    LogAdEvent("inter_ad", "InterstitialAdLoadedEvent_TimeLoad_" + std::to_string(GameSeconds() - tracking_timeLoadAds), "");
}

void AdsManager::OnInterstitialLoadFailed() {
    ++interstitialRetryAttempt;
    CallLater("LoadInterstitial", RetryDelay(interstitialRetryAttempt), &AdsManager::LoadInterstitial);
    LogAdEvent("inter_ad", "InterstitialAdLoadFailedEvent", "");
}

// The waiting action still runs, so the caller is not left hanging, and the interval starts as it
// does after an ad that was seen.
void AdsManager::OnInterstitialDisplayFailed(const AdError& error) {
    Log::Info("Interstitial failed to display with error code: " + error.Message);
    FinishInterstitial();
    CallLater("LoadInterstitial", kReloadAfterClose, &AdsManager::LoadInterstitial);
    LogAdEvent("inter_ad", "InterstitialAdShowFailedEvent", "");
}

void AdsManager::OnInterstitialClicked() {
    LogAdEvent("inter_ad", "InterstitialAdClickEvent", "");
    // Logged a second time with the position in the name: for a position "Shop" the events are
    // InterstitialAdClickEvent and InterstitialAdClickEvent_Shop, giving a total and a count per
    // position.
    LogAdEvent("inter_ad", "InterstitialAdClickEvent_" + forceAdsPosition, "");
}

void AdsManager::OnInterstitialHidden() {
    FinishInterstitial();
    AppOpenAdManager::ResumeFromAds = false;
    CallLater("LoadInterstitial", kReloadAfterClose, &AdsManager::LoadInterstitial);
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent", "");
    LogAdEvent("inter_ad", "InterstitialAdClosedEvent_" + forceAdsPosition, "");
}

// Unlike ShowAdUnit, a missing ad does not run actionDone: the action is a reward, so it is
// dropped and the player sees a message instead. When offline, a second message names the
// connection.
void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position) {
    if (isDebug) {
        actionDone();
        return;
    }
    rewardAdsPosition = position;
    AdsReporting::SendAttributionEvent("af_rewarded_logicgame");
    if (Ads().IsRewardedAdReady(build::kRewardedAdUnit)) {
        AppOpenAdManager::ResumeFromAds = true;
        AdsReporting::SendAttributionEvent("af_rewarded_successfullyloaded");
        actionRewarded = std::move(actionDone);
        // Cleared for each ad, so a reward earned from an earlier one cannot keep this one's
        // action alive in OnRewardedHidden.
        _rewardEarned = false;
        Ads().ShowRewardedAd(build::kRewardedAdUnit, position);
        return;
    }
    ShowMessage("Ads not ready yet!");
    if (CheckInternet()) {
        LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetReady", "");
    } else {
        ShowMessage("No internet connection!");
        LogAdEvent("reward_ad", "RewardedVideoAdNotReady_InternetNotReady", "");
    }
}

void AdsManager::OnRewardedLoaded() {
    rewardedRetryAttempt = 0;
    LogAdEvent("reward_ad", "RewardedVideoAdLoadSuccessEvent", "");
}

void AdsManager::OnRewardedLoadFailed() {
    ++rewardedRetryAttempt;
    CallLater("LoadRewardedAd", RetryDelay(rewardedRetryAttempt), &AdsManager::LoadRewardedAd);
    LogAdEvent("reward_ad", "RewardedVideoAdLoadFailedEvent", "");
}

// Asks for the next ad while this one is still on screen. OnRewardedHidden asks again, and
// LoadRewardedAd skips the request if an ad is ready by then.
void AdsManager::OnRewardedDisplayed() {
    AdsReporting::SendAttributionEvent("af_rewarded_displayed");
    CallLater("LoadRewardedAd", kReloadAfterClose, &AdsManager::LoadRewardedAd);
    LogAdEvent("reward_ad", "RewardedVideoAdDisplayedEvent", "");
}

void AdsManager::OnRewardedDisplayFailed() {
    // Nothing was watched, so nothing is earned.
    actionRewarded = nullptr;
    CallLater("LoadRewardedAd", kReloadAfterClose, &AdsManager::LoadRewardedAd);
    LogAdEvent("reward_ad", "RewardedVideoAdShowFailedEvent", "");
}

void AdsManager::OnRewardedHidden() {
    // Closed before the reward: the reward action is dropped, not left for another ad to run.
    if (!_rewardEarned) actionRewarded = nullptr;
    CallLater("LoadRewardedAd", kReloadAfterClose, &AdsManager::LoadRewardedAd);
    AppOpenAdManager::ResumeFromAds = false;
    LogAdEvent("reward_ad", "RewardedVideoAdDismissedEvent", "");
}

// Marks the reward as earned so that closing the ad keeps the action, which WaitRewarded runs
// after a short delay. The interstitial interval restarts too, so a rewarded ad also holds back
// the next interstitial.
void AdsManager::OnRewardedReceived() {
    if (actionRewarded) {
        _rewardEarned = true;
        StartRoutine(*this, WaitRewarded());
    }
    SetAdsInterval();
    LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent", "");
    LogAdEvent("reward_ad", "RewardedVideoAdRewardedEvent_" + rewardAdsPosition, "");
}

Task<> AdsManager::WaitRewarded() {
    co_await DelayRealtime(kWaitRewarded);
    // Checked again after the wait, as the action may have gone in the meantime. If two reward
    // events start two of these routines, the first to finish takes the action and the second ends
    // here, so the reward is given once.
    if (!actionRewarded) co_return;
    std::function<void()> action = std::move(actionRewarded);
    actionRewarded = nullptr;
    action();
}

// Shared by both ad formats. Analytics gets the same parameters under two event names, then the
// attribution record follows, with its own platform name and the revenue as text among its values.
// A standard exception from any of this is logged here and does not reach the SDK event that made
// the call.
void AdsManager::ReportRevenue(const AdInfo& info) {
    try {
        const AdRevenuePlatform platform = Ads().RevenuePlatform();
        const AdsReporting::Parameters parameters{
            {"ad_platform", platform.AnalyticsName}, {"ad_source", info.NetworkName},
            {"ad_unit_name", info.AdUnitIdentifier}, {"ad_format", info.AdFormat},
            {"value", info.Revenue},                 {"currency", std::string("USD")}};
        AdsReporting::LogEvent("ad_impression", parameters);
        AdsReporting::LogEvent("ad_impression_abi", parameters);
        AdsReporting::RevenueRecord record;
        record.MonetizationNetwork = info.NetworkName;
        record.MediationNetworkCode = AdsReporting::kSelfMediatedNetworkCode;
        record.Revenue = info.Revenue;
        record.Currency = "USD";
        record.Values = {{"ad_platform", platform.AttributionName}, {"ad_source", info.NetworkName},
                         {"ad_unit_name", info.AdUnitIdentifier},   {"ad_format", info.AdFormat},
                         {"placement", info.Placement},             {"value", AdsReporting::ValueText(info.Revenue)},
                         {"currency", "USD"}};
        AdsReporting::LogAdRevenue(record);
    } catch (const std::exception& error) {
        Log::Error(std::string("AdsManager: revenue report failed: ") + error.what());
    }
}

// Reports the device's own reachability state; no request is sent to test the connection.
bool AdsManager::CheckInternet() {
    return Services::Current().DeviceInfo().InternetReachability() != NetworkReachability::NotReachable;
}

void AdsManager::ShowMessage(const std::string& msg) { Services::Current().Toasts().ShowToast(msg); }

void AdsManager::LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error) {
    AdsReporting::LogAdsEvent(evName, placement, error);
}

void AdsManager::DescribeState(StateWriter& writer) const {
    writer.Set("doneAdsInterval", doneAdsInterval);
    // An action cannot be written out as state, so this tells whether one waits for an
    // interstitial to end.
    writer.Set("waitingAction", static_cast<bool>(actionFullAds));
    writer.Set("forceAdsPosition", forceAdsPosition);
    writer.Set("interstitialRetryAttempt", interstitialRetryAttempt);
    writer.Set("rewardedRetryAttempt", rewardedRetryAttempt);
}

}  // namespace hueleaf
