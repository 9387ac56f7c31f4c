#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "platform/ads/AdError.h"
#include "platform/ads/NativeAd.h"

namespace hueleaf {

// The events of one native-ad loader; all of them come from the service's own thread.
struct NativeAdLoaderEvents {
    Event<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnNativeAdClicked;
    Event<> OnNativeAdClosed;
};

}  // namespace hueleaf
