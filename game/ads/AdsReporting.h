#pragma once
#include <string>

#include "platform/AdRevenueRecord.h"
#include "platform/EventParameters.h"

namespace hueleaf {

// What the ad managers tell analytics and the attribution service: ad events, revenue
// impressions, attribution events and ad-revenue records. They go to the analytics manager; a
// run without one (some tests) drops them, as any call to a missing manager does.
class AdsReporting {
public:
    using Parameters = EventParameters;
    using RevenueRecord = AdRevenueRecord;

    // The attribution service's mediation-network code of a self-mediated source: the house
    // network serves its own ads.
    static constexpr int kSelfMediatedNetworkCode = 0;

    // The analytics manager's ad event: `eventName` with "placement" and "error", in that order.
    static void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void SendAttributionEvent(const std::string& eventName);
    static void LogAdRevenue(const RevenueRecord& record);

    // A value as the attribution map carries it: general numeric text ("0.012345").
    [[nodiscard]] static std::string ValueText(double value);
};

}  // namespace hueleaf
