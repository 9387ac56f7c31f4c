#pragma once
#include <memory>

#include "platform/ads/SecondaryAdService.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

// The second ad service served by the house network: banner, fallback interstitial, native and
// app-open ads.
class HouseSecondaryAdService final : public SecondaryAdService {
public:
    explicit HouseSecondaryAdService(HouseAdNetwork& network);

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { *_raiseOnMainThread = onMainThread; }
    void Initialize(std::function<void(const std::string&)> onDone) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            FullScreenAdCallback onLoaded) override;
    AdRevenuePlatform RevenuePlatform() override { return _network.Settings().RevenuePlatform; }
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation, const AdRequest& request,
                       FullScreenAdCallback onLoaded) override;

private:
    void LoadFullScreen(HouseAdFormat format, bool answerOnMainThread, FullScreenAdCallback onLoaded);

    HouseAdNetwork& _network;
    // Shared with the views and ads made here; read and written on the main thread only.
    std::shared_ptr<bool> _raiseOnMainThread = std::make_shared<bool>(false);
};

}  // namespace hueleaf
