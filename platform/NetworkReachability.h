#pragma once
#include <cstdint>

namespace hueleaf {

// What the device says about reaching the internet.
enum class NetworkReachability : std::int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

[[nodiscard]] const char* ReachabilityName(NetworkReachability reachability);

}  // namespace hueleaf
