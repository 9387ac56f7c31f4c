/*
 * Maps ad formats to their names and back through one table, indexed by the enum's value.
 */
#include "platform/house/HouseAdFormat.h"

#include <array>

namespace hueleaf {

namespace {
// The order must follow HouseAdFormat: "banner" at index 3 is read back as Banner, whose value is
// 3.
constexpr std::array<const char*, kHouseAdFormatCount> kNames{"interstitial", "rewarded", "fallback",
                                                              "banner",       "native",   "app-open"};
}

const char* HouseAdFormatName(HouseAdFormat format) { return kNames[static_cast<std::size_t>(format)]; }

std::optional<HouseAdFormat> ParseHouseAdFormat(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<HouseAdFormat>(i);
    return std::nullopt;
}

}  // namespace hueleaf
