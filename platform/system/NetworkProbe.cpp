#include "platform/system/NetworkProbe.h"

#include <fstream>
#include <sstream>

namespace hueleaf {

namespace {
constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

bool Usable(const std::string& name, unsigned long flags, const NetworkProbe::InterfaceIsUp& isUp) {
    return (flags & kRouteUp) != 0 && name != "lo" && isUp(name);
}

// Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a header.
bool Ipv4HasDefault(std::istream& table, const NetworkProbe::InterfaceIsUp& isUp) {
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream columns(line);
        std::string name, destination, gateway, flags, refCount, use, metric, mask;
        if (!(columns >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
        if (destination == "00000000" && mask == "00000000" && Usable(name, std::stoul(flags, nullptr, 16), isUp)) {
            return true;
        }
    }
    return false;
}

// Columns: destination prefix-length source source-length next-hop metric refcnt use flags iface.
bool Ipv6HasDefault(std::istream& table, const NetworkProbe::InterfaceIsUp& isUp) {
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream columns(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, name;
        if (!(columns >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >> use >>
              flags >> name)) {
            continue;
        }
        if (destination == std::string(32, '0') && prefix == "00" &&
            Usable(name, std::stoul(flags, nullptr, 16), isUp)) {
            return true;
        }
    }
    return false;
}

bool SystemInterfaceIsUp(const std::string& name) {
    std::ifstream state("/sys/class/net/" + name + "/operstate");
    std::string word;
    state >> word;
    // Tunnels and some virtual links never report "up" but work: "unknown" counts.
    return word == "up" || word == "unknown";
}
}  // namespace

bool NetworkProbe::HasDefaultRoute(std::istream& ipv4Routes, std::istream& ipv6Routes, const InterfaceIsUp& isUp) {
    try {
        return Ipv4HasDefault(ipv4Routes, isUp) || Ipv6HasDefault(ipv6Routes, isUp);
    } catch (const std::exception&) {
        // A table we cannot read is no evidence of a network.
        return false;
    }
}

bool NetworkProbe::SystemHasDefaultRoute() {
    std::ifstream ipv4("/proc/net/route");
    std::ifstream ipv6("/proc/net/ipv6_route");
    return HasDefaultRoute(ipv4, ipv6, SystemInterfaceIsUp);
}

}  // namespace hueleaf
