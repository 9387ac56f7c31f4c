#pragma once
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/base/PersistentSingletonMono.h"

namespace hueleaf {

struct AdError;
struct AdInfo;
class PrimaryAdService;

// The interstitial gate every screen change goes through, and the owner of the primary ad service
// (interstitial and rewarded ads): it paces interstitials with a pause, holds them back until the
// player has once left the colouring screen (the done state) and while "NoAds" is set, keeps one
// interstitial and one rewarded ad loaded, and reports their events and revenue.
class AdsManager : public PersistentSingletonMono<AdsManager> {
    HUELEAF_COMPONENT(AdsManager)
public:
    static constexpr const char* kDoneAdsKey = "done_ads";
    static constexpr const char* kNoAdsKey = "NoAds";
    static constexpr const char* kRateKey = "Rate";

    // The gate: runs `actionDone` exactly once, at once or when the interstitial it showed has
    // gone. `hasAd` runs just before a primary interstitial is shown.
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position, std::function<void()> hasAd,
                    bool ignore_ads_interval);
    // Writes the done state once.
    static void SetDone();
    [[nodiscard]] static bool IsDone();
    [[nodiscard]] static bool IsNoAds();
    // Calm mode, from the settings screen: writes "NoAds" and tells the banner and the ad cards.
    static void SetNoAds(bool noAds);
    // Raised with the new value whenever SetNoAds changes "NoAds".
    static Event<bool>& NoAdsChanged();

    void SetAdsInterval();
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position);
    [[nodiscard]] static bool CheckInternet();
    static void ShowMessage(const std::string& msg);
    static void LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error);
    void LoadInterstitial();
    void LoadFullAds() { LoadInterstitial(); }
    void LoadRewardedAd();
    void ReinitAdSdk();
    void TryInitAndRequestAd();

    void DescribeState(StateWriter& writer) const override;

    // Set in the scene: the ad service is never started and every request completes at once.
    bool isDebug = false;
    // True while no pause runs: an interstitial may be shown.
    bool doneAdsInterval = true;
    // Pending done action of the primary interstitial on screen, and of the rewarded video.
    std::function<void()> actionFullAds;
    std::function<void()> actionRewarded;
    std::string forceAdsPosition;
    std::string rewardAdsPosition;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int tracking_timeLoadAds = 0;

protected:
    // Creation: registers the gate, starts the ad service and applies the "Rate" rule.
    void Awake() override;

private:
    static constexpr float kWaitRewarded = 0.2f;
    static constexpr float kReloadAfterClose = 0.5f;
    static constexpr float kFirstRewardedLoad = 0.3f;

    [[nodiscard]] static PrimaryAdService& Ads();
    [[nodiscard]] static int GameSeconds();
    // 2 to the power min(6, attempts) seconds.
    [[nodiscard]] static float RetryDelay(int attempts);
    void CallLater(const char* methodName, float seconds, void (AdsManager::*method)());

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    Task<> WaitEndAdsInterval();
    Task<> WaitRewarded();
    // Runs and clears the pending interstitial action and starts a pause (hidden or display failed).
    void FinishInterstitial();

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayFailed(const AdError& error);
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayed();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedReceived();
    void ReportRevenue(const AdInfo& info);

    // Whether the rewarded video on screen has granted its reward.
    bool _rewardEarned = false;
};

}  // namespace hueleaf
