#include <gtest/gtest.h>

#include <sstream>

#include "platform/system/NetworkProbe.h"

namespace hueleaf {
namespace {

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// One IPv4 row in the header's column order; the gateway and the counters are fixed because the
// cases don't vary them.
std::string Route(const char* name, const char* destination, const char* flags, const char* mask) {
    return std::string(name) + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t100\t" + mask + "\t0\t0\t0\n";
}

TEST(NetworkProbeTest, NetworkMeansADefaultRouteOnAnInterfaceThatIsUp) {
    // An all-zero destination with prefix length 00 is the IPv6 default route.
    const std::string defaultV6 = std::string(32, '0') + " 00 " + std::string(32, '0') +
                                  " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n";
    struct Case {
        const char* what;
        std::string ipv4;
        std::string ipv6;
        bool expected;
    };
    const Case cases[] = {
        {"ethernet default route", Route("eth0", "00000000", "0003", "00000000"), "", true},
        {"only a local subnet", Route("eth0", "0001A8C0", "0001", "00FFFFFF"), "", false},
        {"default route not up", Route("eth0", "00000000", "0002", "00000000"), "", false},
        {"default route on loopback", Route("lo", "00000000", "0003", "00000000"), "", false},
        {"default route on a downed interface", Route("down0", "00000000", "0003", "00000000"), "", false},
        {"IPv6 only", "", defaultV6, true},
        {"garbage tables", "x\ny z\n", "not a route\n", false},
        {"nothing", "", "", false},
    };
    // Reports lo as up, so the loopback case must be turned down by a rule of its own.
    const auto isUp = [](const std::string& name) { return name != "down0"; };
    for (const Case& c : cases) {
        // Reading uses up a stream, so each case gets new ones.
        std::istringstream ipv4(std::string(kHeader) + c.ipv4);
        std::istringstream ipv6(c.ipv6);
        EXPECT_EQ(NetworkProbe::HasDefaultRoute(ipv4, ipv6, isUp), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace hueleaf
