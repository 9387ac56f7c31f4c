/*
 * Holds the fixed list of house creatives and the rule for where an ad may lead.
 */
#include "platform/house/HouseAdCatalogue.h"

#include <BuildSettings.h>

namespace hueleaf {

namespace {
// Built from the build's application id, so the store link follows the build.
std::string StorePage() { return std::string("market://details?id=") + build::kApplicationId; }
}  // namespace

const std::vector<HouseAdCreative>& HouseAdCatalogue::All() {
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    static const std::vector<HouseAdCreative> creatives{
        {"mermaid_pack", "Mermaid Lagoon: 20 new pictures", "Hueleaf Studio", "Colour now", StorePage()},
        {"princess_pack", "Royal Ball picture pack", "Hueleaf Studio", "Open pack", StorePage()},
        {"gradients", "Paint with two-tone gradients", "Hueleaf Studio", "Try it", "https://hueleaf.app/features/gradients"},
        {"sparkles", "Shiny, snow and heart brushes", "Hueleaf Studio", "See brushes", "https://hueleaf.app/features/brushes"},
    };
    return creatives;
}

bool HouseAdCatalogue::IsAllowedTarget(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("market://", 0) == 0;
}

}  // namespace hueleaf
