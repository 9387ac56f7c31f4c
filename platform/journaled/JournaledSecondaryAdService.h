#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/ads/SecondaryAdService.h"

namespace hueleaf {

// Journals every call to the second ad service under "ads-secondary" and hands out journaled
// views, ads and loaders, so their calls and events show in the journal too.
class JournaledSecondaryAdService final : public SecondaryAdService {
public:
    JournaledSecondaryAdService(std::unique_ptr<SecondaryAdService> inner, Journal& journal);

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void(const std::string&)> onDone) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            FullScreenAdCallback onLoaded) override;
    AdRevenuePlatform RevenuePlatform() override { return _inner->RevenuePlatform(); }
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation, const AdRequest& request,
                       FullScreenAdCallback onLoaded) override;

    [[nodiscard]] SecondaryAdService& Inner() { return *_inner; }

private:
    // Journals a full-screen load answer and hands the game a journaled ad.
    [[nodiscard]] FullScreenAdCallback Answer(const std::string& format, FullScreenAdCallback onLoaded);

    std::unique_ptr<SecondaryAdService> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
