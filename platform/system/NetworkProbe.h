#pragma once
#include <functional>
#include <istream>
#include <string>

namespace hueleaf {

// A cheap answer to "is there a network": some interface other than loopback is up and carries a
// default route (IPv4 or IPv6), as the kernel's routing tables in /proc say. No packet is sent.
class NetworkProbe {
public:
    using InterfaceIsUp = std::function<bool(const std::string& interfaceName)>;

    // `ipv4Routes` in the layout of /proc/net/route, `ipv6Routes` of /proc/net/ipv6_route.
    [[nodiscard]] static bool HasDefaultRoute(std::istream& ipv4Routes, std::istream& ipv6Routes,
                                              const InterfaceIsUp& isUp);
    // Reads the running system's tables and interface states.
    [[nodiscard]] static bool SystemHasDefaultRoute();
};

}  // namespace hueleaf
