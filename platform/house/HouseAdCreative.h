#pragma once
#include <string>

namespace hueleaf {

// One of the game's own cross-promotion ads: its texts, where its call to action leads and its
// art ("ads/<Art>_icon" and "ads/<Art>_full" in the sprite store).
struct HouseAdCreative {
    std::string Art;
    std::string Headline;
    std::string Advertiser;
    std::string CallToAction;
    std::string TargetUrl;
};

}  // namespace hueleaf
