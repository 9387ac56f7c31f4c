#pragma once
#include <optional>
#include <string>

namespace hueleaf {

// The kinds of ad the house network serves, named as the driver names them: "interstitial",
// "rewarded" (the mediation service), "fallback", "banner", "native", "app-open" (the second one).
enum class HouseAdFormat { Interstitial, Rewarded, Fallback, Banner, Native, AppOpen };

inline constexpr int kHouseAdFormatCount = 6;

[[nodiscard]] const char* HouseAdFormatName(HouseAdFormat format);
[[nodiscard]] std::optional<HouseAdFormat> ParseHouseAdFormat(const std::string& name);

}  // namespace hueleaf
