#pragma once
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerResponseInfo.h"
#include "platform/ads/BannerViewEvents.h"

namespace hueleaf {

// One banner view of the secondary service, docked where it was created, as wide as the screen.
// A new view starts shown; every LoadAd sends a fresh request into the same view. Its events are
// raised on the main thread when the service was told so (SetRaiseAdEventsOnMainThread(true)),
// otherwise on the service's own thread.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the view from the screen for good; later calls do nothing.
    virtual void Destroy() = 0;
    // Who filled the banner on screen (empty texts before the first fill).
    [[nodiscard]] virtual BannerResponseInfo GetResponseInfo() = 0;
    [[nodiscard]] virtual BannerViewEvents& Events() = 0;
};

}  // namespace hueleaf
