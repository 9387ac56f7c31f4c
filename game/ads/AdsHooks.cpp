/*
 * Fills the hook tables of the screens and the start-up sequence with lambdas that forward to the
 * ad managers. The lambdas capture nothing and look up their manager at each call, so Install may
 * run before the managers exist, but it must run before the hooks are needed.
 */
#include "game/ads/AdsHooks.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/BannerAdsManager.h"
#include "game/analytics/RemoteConfigControl.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/StartupCollaborators.h"

namespace hueleaf {

void AdsHooks::Install() {
    ScreenCollaborators::Hooks& screens = ScreenCollaborators::Installed();
    // Without a gate the done action still runs, otherwise the caller would wait for it for ever;
    // hasAd is not called then.
    screens.ShowAdUnit = [](std::function<void()> actionDone, std::string position, std::function<void()> hasAd,
                            bool ignoreAdsInterval) {
        if (AdsManager* gate = AdsManager::Instance())
            gate->ShowAdUnit(std::move(actionDone), position, std::move(hasAd), ignoreAdsInterval);
        else if (actionDone)
            actionDone();
    };
    screens.SetDone = [] {
        if (AdsManager::Instance() != nullptr) AdsManager::SetDone();
    };

    StartupCollaborators::Hooks& startup = StartupCollaborators::Installed();
    // The same rule holds for start-up: with no app-open manager, onDone runs at once.
    startup.ShowAppOpenAdIfAvailable = [](std::function<void()> onDone) {
        if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance())
            appOpen->ShowAdIfAvailable(std::move(onDone));
        else if (onDone)
            onDone();
    };
    startup.EndAppOpenLaunchPhase = [] {
        if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance()) appOpen->isStart = false;
    };
    startup.LoadBannerAds = [] {
        if (BannerAdsManager* banner = BannerAdsManager::Instance()) banner->LoadBannerAds();
    };
    startup.StartupSeconds = [] { return RemoteConfigControl::TimeLoadStartapp(); };
}

}  // namespace hueleaf
