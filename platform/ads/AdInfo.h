#pragma once
#include <string>

namespace hueleaf {

// What the mediation SDK tells about one ad of the primary service: which unit and format it
// belongs to, which network served it, where it was shown and what it earned (in US dollars).
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;     // "INTER" or "REWARDED"
    std::string NetworkName;  // the network that served the ad ("House" on the house network)
    std::string Placement;    // the placement given to the show call, empty when none
    double Revenue = 0.0;
};

}  // namespace hueleaf
