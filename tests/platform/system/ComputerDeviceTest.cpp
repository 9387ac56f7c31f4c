#include <gtest/gtest.h>

#include "platform/system/ComputerDevice.h"

namespace hueleaf {
namespace {

bool Up() { return true; }
bool Down() { return false; }

// The host's own answer to "is there a network" (the browser's navigator.onLine) decides the
// reachability the game sees.
TEST(ComputerDeviceTest, ReachabilityFollowsTheHostsNetworkCheck) {
    struct Case {
        ComputerDevice::NetworkCheck Check;
        NetworkReachability Expected;
    };
    const Case cases[] = {{&Up, NetworkReachability::ReachableViaLocalAreaNetwork},
                          {&Down, NetworkReachability::NotReachable}};
    for (const Case& c : cases) {
        ComputerDevice device(1, std::nullopt, c.Check);
        EXPECT_EQ(device.InternetReachability(), c.Expected) << ReachabilityName(c.Expected);
    }
}

}  // namespace
}  // namespace hueleaf
