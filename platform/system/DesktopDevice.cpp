/*
 * Answers the game's questions about the desktop it runs on: network, identity, local time and
 * random values. Injected values replace the real sources: a given time stays fixed and never
 * advances, and a null network check falls back to the system's default-route probe.
 */
#include "platform/system/DesktopDevice.h"

#include "BuildSettings.h"
#include "platform/system/NetworkProbe.h"
#include "platform/system/SystemClock.h"

namespace hueleaf {

DesktopDevice::DesktopDevice(std::optional<std::uint64_t> seed, std::optional<LocalDateTime> now,
                             NetworkCheck networkUp, TouchCheck touchFirst)
    : _random(seed),
      _now(now),
      _networkUp(networkUp != nullptr ? networkUp : &NetworkProbe::SystemHasDefaultRoute),
      _touchFirst(touchFirst) {}

NetworkReachability DesktopDevice::InternetReachability() {
    const auto now = std::chrono::steady_clock::now();
    // The probe runs on the first call and then at most once a second; calls in between get the
    // stored answer.
    if (!_checkedAt || now - *_checkedAt >= std::chrono::seconds(1)) {
        _checkedAt = now;
        _reachability = _networkUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                     : NetworkReachability::NotReachable;
    }
    return _reachability;
}

std::string DesktopDevice::ApplicationIdentifier() { return build::kApplicationId; }

std::string DesktopDevice::ProductName() { return build::kProductName; }

LocalDateTime DesktopDevice::LocalNow() { return _now ? *_now : SystemClock::LocalNow(); }

int DesktopDevice::RandomRange(int minInclusive, int maxExclusive) { return _random.Range(minInclusive, maxExclusive); }

std::string DesktopDevice::NewUuid() { return _random.Uuid4(); }

}  // namespace hueleaf
