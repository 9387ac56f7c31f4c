/*
 * Answers the game's questions about its machine from build settings, the clock, a random source
 * and two replaceable checks. A null network check is replaced by the routing-table probe, while a
 * null touch check stays null and means no touch.
 */
#include "platform/system/ComputerDevice.h"

#include "BuildSettings.h"
#include "platform/system/NetworkProbe.h"
#include "platform/system/SystemClock.h"

namespace hueleaf {

ComputerDevice::ComputerDevice(std::optional<std::uint64_t> seed, std::optional<LocalDateTime> now,
                               NetworkCheck networkUp, TouchCheck touchFirst)
    : _random(seed),
      _now(now),
      _networkUp(networkUp != nullptr ? networkUp : &NetworkProbe::SystemHasDefaultRoute),
      _touchFirst(touchFirst) {}

NetworkReachability ComputerDevice::InternetReachability() {
    const auto now = std::chrono::steady_clock::now();
    // The first call asks at once. After an answer at 0 s, a call at 0.9 s gets the stored one and
    // a call at 1 s asks again.
    if (!_checkedAt || now - *_checkedAt >= std::chrono::seconds(1)) {
        _checkedAt = now;
        _reachability = _networkUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                     : NetworkReachability::NotReachable;
    }
    return _reachability;
}

std::string ComputerDevice::ApplicationIdentifier() { return build::kApplicationId; }

std::string ComputerDevice::ProductName() { return build::kProductName; }

// A given time stands still: it does not advance during the run.
LocalDateTime ComputerDevice::LocalNow() { return _now ? *_now : SystemClock::LocalNow(); }

int ComputerDevice::RandomRange(int minInclusive, int maxExclusive) { return _random.Range(minInclusive, maxExclusive); }

std::string ComputerDevice::NewUuid() { return _random.Uuid4(); }

}  // namespace hueleaf
