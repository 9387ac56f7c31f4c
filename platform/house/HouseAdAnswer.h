#pragma once
#include <optional>
#include <string>

namespace hueleaf {

// How the network answers one request: with an ad, with no ad, or with an ad that then fails
// when it is shown.
enum class HouseAdAnswer { Fill, NoFill, FailDisplay };

[[nodiscard]] std::optional<HouseAdAnswer> ParseHouseAdAnswer(const std::string& name);

}  // namespace hueleaf
