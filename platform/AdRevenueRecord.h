#pragma once
#include <string>
#include <utility>
#include <vector>

namespace hueleaf {

// One ad-revenue record for the attribution service.
struct AdRevenueRecord {
    std::string MonetizationNetwork;
    // The attribution service's code of the mediation network that served the ad.
    int MediationNetworkCode = 0;
    double Revenue = 0.0;
    std::string Currency;
    // "ad_platform", "ad_source", "ad_unit_name", "ad_format", "placement", "value", "currency".
    std::vector<std::pair<std::string, std::string>> Values;
};

}  // namespace hueleaf
