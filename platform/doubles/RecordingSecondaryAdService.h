#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SecondaryAdService.h"
#include "platform/doubles/RecordingBannerView.h"
#include "platform/doubles/RecordingFullScreenAd.h"
#include "platform/doubles/RecordingNativeAdLoader.h"

namespace hueleaf {

// A second ad service that answers nothing by itself. It keeps every view and loader it made and
// every pending full-screen load, so a test can answer them (synchronously, on its own thread).
class RecordingSecondaryAdService final : public SecondaryAdService {
public:
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { RaisesOnMainThread = onMainThread; }
    void Initialize(std::function<void(const std::string&)> onDone) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            FullScreenAdCallback onLoaded) override;
    AdRevenuePlatform RevenuePlatform() override { return Platform; }
    std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation, const AdRequest& request,
                       FullScreenAdCallback onLoaded) override;

    struct PendingLoad {
        std::string AdUnitId;
        AdRequest Request;
        FullScreenAdCallback OnLoaded;
    };
    // Answers the oldest pending load of the list with a fresh ad (returned) or with `error`.
    std::shared_ptr<RecordingFullScreenAd> FillOldest(std::vector<PendingLoad>& loads);
    void FailOldest(std::vector<PendingLoad>& loads, const AdError& error);

    AdRevenuePlatform Platform{"House", "house", 0};
    bool RaisesOnMainThread = false;
    int InitializeCalls = 0;
    std::vector<std::shared_ptr<RecordingBannerView>> Banners;
    std::vector<std::shared_ptr<RecordingNativeAdLoader>> NativeLoaders;
    std::vector<PendingLoad> InterstitialLoads;
    std::vector<PendingLoad> AppOpenLoads;
    std::vector<AdOrientation> AppOpenOrientations;
};

}  // namespace hueleaf
