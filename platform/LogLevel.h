/*
 * Declares the severity levels of log lines and the look-up of their names.
 */
#pragma once
#include <cstdint>

namespace hueleaf {

enum class LogLevel : std::int32_t {
    Info = 0,
    Warning = 1,
    Error = 2,
};

[[nodiscard]] const char* LogLevelName(LogLevel level);

}  // namespace hueleaf
