#pragma once
#include "engine/core/Event.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdValue.h"

namespace hueleaf {

// The events of one banner view.
struct BannerViewEvents {
    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;
};

}  // namespace hueleaf
