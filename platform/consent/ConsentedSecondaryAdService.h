#pragma once
#include <memory>

#include "platform/ads/SecondaryAdService.h"
#include "platform/consent/AdPersonalisation.h"

namespace hueleaf {

// The secondary service as the game sees it: every request of every format (interstitial,
// app-open, and those of the banner views and native loaders it makes) carries the player's
// consent, whatever the game's own code passed.
class ConsentedSecondaryAdService final : public SecondaryAdService {
public:
    ConsentedSecondaryAdService(SecondaryAdService& inner, AdPersonalisation::Allowed allowed);

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { _inner.SetRaiseAdEventsOnMainThread(onMainThread); }
    void Initialize(std::function<void(const std::string& status)> onDone) override {
        _inner.Initialize(std::move(onDone));
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            FullScreenAdCallback onLoaded) override;
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation, const AdRequest& request,
                       FullScreenAdCallback onLoaded) override;
    AdRevenuePlatform RevenuePlatform() override { return _inner.RevenuePlatform(); }

private:
    SecondaryAdService& _inner;
    AdPersonalisation::Allowed _allowed;
};

}  // namespace hueleaf
