#pragma once
#include <string>

namespace hueleaf {

// Who filled a banner: the mediation adapter's class name and the ad source it loaded from
// ("HouseBannerAdapter" and "House" on the house network).
struct BannerResponseInfo {
    std::string MediationAdapterClassName;
    std::string LoadedAdSourceName;
};

}  // namespace hueleaf
