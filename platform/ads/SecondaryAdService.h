#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdOrientation.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdRevenuePlatform.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/NativeAdLoader.h"

namespace hueleaf {

// The second ad SDK: banner, a fallback interstitial, native ads and app-open ads. Calls are made
// on the main thread. Where events arrive:
//   banner and interstitial: on the main thread once SetRaiseAdEventsOnMainThread(true) was called
//                            (the banner manager does so at creation), else on the SDK's thread;
//   native ads, app-open ads (load answers and ad events): always on the SDK's own thread.
class SecondaryAdService {
public:
    // The answer to a full-screen load: the ad, or none and the error.
    using FullScreenAdCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~SecondaryAdService() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Starts the SDK; `onDone` gets a status text once it has started (on the main thread).
    virtual void Initialize(std::function<void(const std::string& status)> onDone) = 0;

    // A banner view docked at `position`, full screen width, shown and empty until its first fill.
    [[nodiscard]] virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                                       AdPosition position) = 0;
    // The answer arrives like the interstitial's events (main thread when told so).
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    FullScreenAdCallback onLoaded) = 0;
    [[nodiscard]] virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
    // The answer arrives on the SDK's own thread.
    virtual void LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation, const AdRequest& request,
                               FullScreenAdCallback onLoaded) = 0;

    // The names revenue reports give the platform that served this service's ads.
    [[nodiscard]] virtual AdRevenuePlatform RevenuePlatform() = 0;
};

}  // namespace hueleaf
