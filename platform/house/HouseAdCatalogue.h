#pragma once
#include <vector>

#include "platform/house/HouseAdCreative.h"

namespace hueleaf {

// The house network's creatives: the picture packs and features of the game itself.
class HouseAdCatalogue {
public:
    [[nodiscard]] static const std::vector<HouseAdCreative>& All();
    // Targets may only lead to a web page over https or to a store page.
    [[nodiscard]] static bool IsAllowedTarget(const std::string& url);
};

}  // namespace hueleaf
