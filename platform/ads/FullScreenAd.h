#pragma once
#include "platform/ads/FullScreenAdEvents.h"

namespace hueleaf {

// A loaded full-screen ad of the secondary service: the fallback interstitial or an app-open ad.
// Subscribe before Show. Interstitial events are raised on the main thread when the service was
// told so; app-open events always come from the service's own thread (hop them to the main
// thread before touching game state).
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    // False once shown or destroyed.
    [[nodiscard]] virtual bool CanShowAd() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    [[nodiscard]] virtual FullScreenAdEvents& Events() = 0;
};

}  // namespace hueleaf
