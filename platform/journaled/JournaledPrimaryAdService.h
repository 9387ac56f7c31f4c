#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/ads/PrimaryAdService.h"

namespace hueleaf {

// Journals every call to the mediation service and every event it raises (before the game's own
// handlers see it) under "ads-primary".
class JournaledPrimaryAdService final : public PrimaryAdService {
public:
    JournaledPrimaryAdService(std::unique_ptr<PrimaryAdService> inner, Journal& journal);

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() override { return _inner->IsInitialized(); }
    Event<>& OnSdkInitializedEvent() override { return _inner->OnSdkInitializedEvent(); }
    void SetHasUserConsent(bool consent) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override { return _inner->IsInterstitialReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    MediationAdEvents& Interstitial() override { return _inner->Interstitial(); }

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override { return _inner->IsRewardedAdReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
    MediationAdEvents& Rewarded() override { return _inner->Rewarded(); }

    AdRevenuePlatform RevenuePlatform() override { return _inner->RevenuePlatform(); }

    // The implementation behind the journal (the driver scripts the house network through it).
    [[nodiscard]] PrimaryAdService& Inner() { return *_inner; }

private:
    void Watch(MediationAdEvents& events, const std::string& format);

    std::unique_ptr<PrimaryAdService> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
