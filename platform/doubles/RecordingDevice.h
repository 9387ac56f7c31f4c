#pragma once
#include <optional>

#include "platform/Device.h"
#include "platform/RandomSource.h"

namespace hueleaf {

// A scriptable device: network state and clock are set by the test or the driver (network starts
// as wifi; the clock reads the computer's local time until one is set). Random draws come from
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

    void SetReachability(NetworkReachability reachability) { _reachability = reachability; }
    void SetLocalNow(const LocalDateTime& now) { _now = now; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<LocalDateTime> _now;
    RandomSource _random;
};

}  // namespace hueleaf
