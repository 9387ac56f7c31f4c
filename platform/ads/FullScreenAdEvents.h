#pragma once
#include "engine/core/Event.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdValue.h"

namespace hueleaf {

// The events of one shown full-screen ad of the secondary service.
struct FullScreenAdEvents {
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<const AdValue&> OnAdPaid;
};

}  // namespace hueleaf
