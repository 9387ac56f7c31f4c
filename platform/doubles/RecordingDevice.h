#pragma once
#include <optional>

#include "platform/Device.h"
#include "platform/RandomSource.h"

namespace hueleaf {

// A scriptable device: network state, clock and main pointer are set by the test or the driver
// (network starts as wifi; the clock reads the computer's local time until one is set; a mouse). Random draws come from
// one generator, seeded when a seed is given.
class RecordingDevice final : public Device {
public:
    explicit RecordingDevice(std::optional<std::uint64_t> seed = std::nullopt);

    [[nodiscard]] NetworkReachability InternetReachability() override { return _reachability; }
    [[nodiscard]] std::string ApplicationIdentifier() override;
    [[nodiscard]] std::string ProductName() override;
    [[nodiscard]] LocalDateTime LocalNow() override;
    [[nodiscard]] int RandomRange(int minInclusive, int maxExclusive) override;
    [[nodiscard]] std::string NewUuid() override;
    [[nodiscard]] bool TouchFirst() override { return _touchFirst; }

    void SetTouchFirst(bool touchFirst) { _touchFirst = touchFirst; }
    void SetReachability(NetworkReachability reachability) { _reachability = reachability; }
    void SetLocalNow(const LocalDateTime& now) { _now = now; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<LocalDateTime> _now;
    bool _touchFirst = false;
    RandomSource _random;
};

}  // namespace hueleaf
