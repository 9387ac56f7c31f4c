#pragma once
#include <map>
#include <string>
#include <vector>

namespace hueleaf {

// One ad request of the secondary service: targeting keywords and network extras
// (e.g. "collapsible" = "bottom" for a banner).
struct AdRequest {
    std::vector<std::string> Keywords;
    std::map<std::string, std::string> Extras;
};

}  // namespace hueleaf
