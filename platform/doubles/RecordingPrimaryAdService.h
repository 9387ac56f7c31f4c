#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/PrimaryAdService.h"

namespace hueleaf {

// A mediation service that answers nothing by itself: it never finishes initialising and has no
// ad ready until a test says so. The test raises the ad events through the public event lists
// (synchronously, on its own thread) and reads what the game asked for.
class RecordingPrimaryAdService final : public PrimaryAdService {
public:
    void SetSdkKey(const std::string& sdkKey) override { SdkKey = sdkKey; }
    void SetHasUserConsent(bool consent) override { HasUserConsent = consent; }
    void InitializeSdk() override { ++InitializeCalls; }
    bool IsInitialized() override { return _initialized; }
    Event<>& OnSdkInitializedEvent() override { return _initializedEvent; }

    void LoadInterstitial(const std::string& adUnitId) override { InterstitialLoads.push_back(adUnitId); }
    bool IsInterstitialReady(const std::string&) override { return _interstitialReady; }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    MediationAdEvents& Interstitial() override { return _interstitial; }

    void LoadRewardedAd(const std::string& adUnitId) override { RewardedLoads.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string&) override { return _rewardedReady; }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
    MediationAdEvents& Rewarded() override { return _rewarded; }

    AdRevenuePlatform RevenuePlatform() override { return Platform; }

    // Marks the service initialised and raises OnSdkInitializedEvent.
    void FinishInitialization();
    // Whether an ad is ready; a show uses it up.
    void SetInterstitialReady(bool ready) { _interstitialReady = ready; }
    void SetRewardedReady(bool ready) { _rewardedReady = ready; }

    struct ShowCall {
        std::string AdUnitId;
        std::string Placement;
    };
    std::string SdkKey;
    std::optional<bool> HasUserConsent;
    int InitializeCalls = 0;
    std::vector<std::string> InterstitialLoads;
    std::vector<std::string> RewardedLoads;
    std::vector<ShowCall> InterstitialShows;
    std::vector<ShowCall> RewardedShows;
    AdRevenuePlatform Platform{"House", "house", 0};

private:
    bool _initialized = false;
    bool _interstitialReady = false;
    bool _rewardedReady = false;
    Event<> _initializedEvent;
    MediationAdEvents _interstitial;
    MediationAdEvents _rewarded;
};

}  // namespace hueleaf
