#pragma once
#include <functional>
#include <memory>

#include "game/base/PersistentSingletonMono.h"

namespace hueleaf {

struct AdError;
struct AdValue;
class FullScreenAd;

// Keeps one app-open ad of the second ad service loaded and shows it at the end of start-up and
// when the app comes back from the background. The service answers on its own thread; every
// answer and ad event is handed to the main thread through MainThreadDispatcher.
class AppOpenAdManager : public PersistentSingletonMono<AppOpenAdManager> {
    HUELEAF_COMPONENT(AppOpenAdManager)
public:
    // App-open ads on return from the background are allowed.
    static inline bool ConfigResumeApp = true;
    // True while one of the app's own full-screen ads is up, so coming back from it shows none.
    static inline bool ResumeFromAds = false;

    // Shows the loaded ad, `actionDone` running once at the first of its paid event, its closing
    // or its failure to present; runs `actionDone` at once when no ad is shown.
    void ShowAdIfAvailable(std::function<void()> actionDone);
    void LoadAd();
    [[nodiscard]] bool IsAdAvailable() const { return ad != nullptr; }

    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const AdValue& adValue);

    void DescribeState(StateWriter& writer) const override;

    // The launch phase; the start-up done action clears it.
    bool isStart = true;
    bool isShowingAd = false;
    int tierIndex = 1;

protected:
    // Creation: registers the manager and loads the first ad.
    void Awake() override;
    // Return from the background: an app-open ad when allowed.
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int kLoadsPerBurst = 3;

    void OnAdLoaded(std::shared_ptr<FullScreenAd> loaded);
    void OnAdLoadFailed(const AdError& error);
    void SubscribeHandlers(FullScreenAd& shown);
    void RunPendingAction();

    std::shared_ptr<FullScreenAd> ad;
    std::function<void()> actionFullAds;
};

}  // namespace hueleaf
