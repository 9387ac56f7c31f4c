#pragma once
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdRevenuePlatform.h"
#include "platform/ads/MediationAdEvents.h"

namespace hueleaf {

// The mediation ad SDK that serves interstitial and rewarded ads. Main thread only: every call is
// made there and every event is raised there.
//
//   ads.OnSdkInitializedEvent().AddListener([&] { ads.Interstitial()...; ads.LoadInterstitial(id); });
//   ads.SetSdkKey(key);
//   ads.InitializeSdk();
class PrimaryAdService {
public:
    virtual ~PrimaryAdService() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts initialisation; OnSdkInitializedEvent is raised once it has finished. A service that
    // is not available never finishes.
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() = 0;
    [[nodiscard]] virtual Event<>& OnSdkInitializedEvent() = 0;
    // Whether the player allowed personalised ads; the SDK applies it to every later request.
    virtual void SetHasUserConsent(bool consent) = 0;

    // A request answers later with OnAdLoadedEvent or OnAdLoadFailedEvent of the format.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    // Shows the loaded interstitial: displayed (or display failed), then clicked, revenue paid and
    // hidden as the player meets it.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                  const std::string& customData = "") = 0;
    [[nodiscard]] virtual MediationAdEvents& Interstitial() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                                const std::string& customData = "") = 0;
    [[nodiscard]] virtual MediationAdEvents& Rewarded() = 0;

    // The names revenue reports give the platform that served this service's ads.
    [[nodiscard]] virtual AdRevenuePlatform RevenuePlatform() = 0;
};

}  // namespace hueleaf
