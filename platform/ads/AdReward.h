#pragma once
#include <string>

namespace hueleaf {

// The reward a rewarded ad grants when it has been watched.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace hueleaf
