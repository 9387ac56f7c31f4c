#pragma once
#include "platform/ads/PrimaryAdService.h"
#include "platform/consent/AdPersonalisation.h"

namespace hueleaf {

// The mediation service as the game sees it: its requests take no request object, so the
// player's consent is handed to the SDK before every load (the mediation SDKs' user-consent
// setting), and the SDK applies it to that request.
class ConsentedPrimaryAdService final : public PrimaryAdService {
public:
    ConsentedPrimaryAdService(PrimaryAdService& inner, AdPersonalisation::Allowed allowed);

    void SetSdkKey(const std::string& sdkKey) override { _inner.SetSdkKey(sdkKey); }
    void InitializeSdk() override;
    bool IsInitialized() override { return _inner.IsInitialized(); }
    Event<>& OnSdkInitializedEvent() override { return _inner.OnSdkInitializedEvent(); }
    void SetHasUserConsent(bool consent) override { _inner.SetHasUserConsent(consent); }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override { return _inner.IsInterstitialReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override {
        _inner.ShowInterstitial(adUnitId, placement, customData);
    }
    MediationAdEvents& Interstitial() override { return _inner.Interstitial(); }

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override { return _inner.IsRewardedAdReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override {
        _inner.ShowRewardedAd(adUnitId, placement, customData);
    }
    MediationAdEvents& Rewarded() override { return _inner.Rewarded(); }

    AdRevenuePlatform RevenuePlatform() override { return _inner.RevenuePlatform(); }

private:
    // Tells the SDK the consent now in force, when it differs from what it was last told.
    void ApplyConsent();

    PrimaryAdService& _inner;
    AdPersonalisation::Allowed _allowed;
    // What the SDK was last told; none before the first request.
    int _told = -1;
};

}  // namespace hueleaf
