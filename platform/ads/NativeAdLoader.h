#pragma once
#include "platform/ads/AdRequest.h"
#include "platform/ads/NativeAdLoaderEvents.h"

namespace hueleaf {

// Loads native ads for one ad unit. Subscribe before LoadAd. Every event comes from the
// service's own thread: handlers must only hand their work to the main thread (and must not add
// or remove listeners while a request is outstanding). Dropping the loader drops its pending
// answers.
class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    [[nodiscard]] virtual NativeAdLoaderEvents& Events() = 0;
};

}  // namespace hueleaf
