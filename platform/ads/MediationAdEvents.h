#pragma once
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdInfo.h"
#include "platform/ads/AdReward.h"

namespace hueleaf {

// The events of one full-screen format (interstitial or rewarded) of the primary service. Every
// event carries the ad-unit identifier first. They are raised on the main thread, during the
// frame's input step, so handlers may start routines and run done actions directly.
struct MediationAdEvents {
    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdError&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    // Rewarded only.
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

}  // namespace hueleaf
