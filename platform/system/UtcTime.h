#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace hueleaf {

// Wall-clock moments as the collectors and servers write them.
class UtcTime {
public:
    using Clock = std::chrono::system_clock;
    // "2024-05-01T12:00:00.123Z" (milliseconds only when asked for).
    [[nodiscard]] static std::string Iso8601(Clock::time_point moment, bool withMilliseconds = false);
    // A Retry-After value: whole seconds from `now`, or an HTTP date. None when it is neither.
    [[nodiscard]] static std::optional<Clock::time_point> RetryAfter(const std::string& value, Clock::time_point now);
};

}  // namespace hueleaf
