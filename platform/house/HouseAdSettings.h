#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ads/AdRevenuePlatform.h"

namespace hueleaf {

// How the house network behaves (--ads, --ad-fill, --ad-latency, --ad-ecpm) and the names its
// reports carry.
struct HouseAdSettings {
    bool Available = true;          // false: every request fails with "not available"
    double Fill = 1.0;              // share of requests answered with an ad, 0 to 1
    double LatencySeconds = 0.5;    // from request to answer
    double Ecpm = 0.0;              // US dollars per thousand impressions
    double CountdownSeconds = 3.0;  // until a full-screen ad's close button appears
    std::optional<std::uint64_t> Seed;  // the fill draws' stream; none: from the system
    bool VirtualClock = false;      // headless: answers follow the engine's virtual clock
    AdRevenuePlatform RevenuePlatform{"House", "house", 0};
    std::string NetworkName = "House";
    std::string BannerAdapterName = "HouseBannerAdapter";
    std::string BannerAdSourceName = "House";
};

}  // namespace hueleaf
