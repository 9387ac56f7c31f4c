/*
 * Turns an answer's name into its value; the match is exact and case-sensitive, and other names
 * give nullopt.
 */
#include "platform/house/HouseAdAnswer.h"

namespace hueleaf {

std::optional<HouseAdAnswer> ParseHouseAdAnswer(const std::string& name) {
    if (name == "fill") return HouseAdAnswer::Fill;
    if (name == "no-fill") return HouseAdAnswer::NoFill;
    if (name == "fail-display") return HouseAdAnswer::FailDisplay;
    return std::nullopt;
}

}  // namespace hueleaf
