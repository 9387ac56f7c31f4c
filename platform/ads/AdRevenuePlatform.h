#pragma once
#include <string>

namespace hueleaf {

// How revenue reports name the ad platform that served an ad. These are settings of each ad
// service, because they name whoever really served the ad: the house network says "House" to
// analytics and "house" in the attribution map.
struct AdRevenuePlatform {
    std::string AnalyticsName;    // analytics "ad_platform"
    std::string AttributionName;  // attribution map "ad_platform"
    // The attribution service's mediation-network code for revenue records of this service; the
    // house network mediates itself, which the attribution service's codes give as 0.
    int AttributionMediationCode = 0;
};

}  // namespace hueleaf
