#pragma once
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/base/PersistentSingletonMono.h"

namespace hueleaf {

class BannerView;
class FullScreenAd;
struct AdError;
struct AdValue;
class SecondaryAdService;

// The second ad service's banner, docked at the bottom from the end of start-up on, and its
// interstitial, which the gate shows when its own is not ready. The fallback keeps a pause of its
// own. Banner revenue is reported here.
class BannerAdsManager : public PersistentSingletonMono<BannerAdsManager> {
    HUELEAF_COMPONENT(BannerAdsManager)
public:
    // Requests a banner and makes sure it is shown (nothing while "NoAds" is set).
    void LoadBannerAds();
    void CreateBannerView();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RegisterBannerEventHandlers();
    void RemoveBannerEventHandlers();

    void InitialAds() { LoadInterstitialAd(); }
    void LoadInterstitialAd();
    // The gate's fallback: shows the loaded interstitial when the pause allows, and runs `action`
    // when it has gone; otherwise runs `action` at once.
    void ShowAdInter(std::function<void()> action);
    // As ShowAdInter without the pause test.
    void ShowAdInterAsAOA(std::function<void()> action);
    void SetAdsInterval();

    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const AdError& error);
    void OnAdPaid(const AdValue& adValue);

    [[nodiscard]] bool IsBannerShowing() const { return isBannerShowing; }
    void DescribeState(StateWriter& writer) const override;

    // Set in the scene: no interstitial is ever loaded.
    bool isDebug = false;
    bool doneAdsInterval = true;
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;

protected:
    // Creation: registers the manager, starts the service and loads the fallback interstitial.
    void Awake() override;

private:
    [[nodiscard]] static SecondaryAdService& Ads();
    void RegisterInterEventHandlers(FullScreenAd& ad);
    // Closed and failed-to-show of the shown interstitial.
    void OnInterstitialGone();
    // Step 1 of showing: flags, pending action, show.
    void ShowHeldInterstitial(std::function<void()> action);
    [[nodiscard]] bool CanShowHeldInterstitial() const;
    Task<> WaitEndAdsInterval();

    bool isBannerShowing = false;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<BannerView> bannerViewAd;
    std::function<void()> actionFullAds;
    Event<>::Handle _bannerLoadedHandle = 0;
    Event<const AdError&>::Handle _bannerFailedHandle = 0;
    Event<const AdValue&>::Handle _bannerPaidHandle = 0;
};

}  // namespace hueleaf
