#pragma once
#include <chrono>
#include <optional>

#include "platform/Device.h"
#include "platform/RandomSource.h"

namespace hueleaf {

// The computer the game runs on. A computer with a network counts as on a local area network.
// The no-network notice asks every frame, so the answer is refreshed at most once a second.
class ComputerDevice final : public Device {
public:
    // Whether the system has a network (asked at most once a second).
    using NetworkCheck = bool (*)();

    // `now`, when given, is the local date and time the game sees for the whole run (--now).
    // Whether the main pointer is a touch screen (none: never).
    using TouchCheck = bool (*)();

    // `now`, when given, is the local date and time the game sees for the whole run (--now).
    // `networkUp` is the desktop's routing-table probe unless the host says otherwise (a browser),
    // as is `touchFirst` (a browser on a phone).
    explicit ComputerDevice(std::optional<std::uint64_t> seed = std::nullopt, std::optional<LocalDateTime> now = std::nullopt,
                            NetworkCheck networkUp = nullptr, TouchCheck touchFirst = nullptr);

    [[nodiscard]] NetworkReachability InternetReachability() override;
    [[nodiscard]] std::string ApplicationIdentifier() override;
    [[nodiscard]] std::string ProductName() override;
    [[nodiscard]] LocalDateTime LocalNow() override;
    [[nodiscard]] int RandomRange(int minInclusive, int maxExclusive) override;
    [[nodiscard]] std::string NewUuid() override;
    [[nodiscard]] bool TouchFirst() override { return _touchFirst != nullptr && _touchFirst(); }

private:
    RandomSource _random;
    std::optional<LocalDateTime> _now;
    NetworkCheck _networkUp;
    TouchCheck _touchFirst;
    std::optional<std::chrono::steady_clock::time_point> _checkedAt;
    NetworkReachability _reachability = NetworkReachability::NotReachable;
};

}  // namespace hueleaf
