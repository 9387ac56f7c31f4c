/*
 * Reads the clock once and splits that instant into local calendar fields, so they all describe
 * the same moment.
 */
#include "platform/system/SystemClock.h"

#include <ctime>

namespace hueleaf {

LocalDateTime SystemClock::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime reading;
    // The C fields count years from 1900 and months from 0: 124 and 4 become 2024 and 5.
    reading.Year = local.tm_year + 1900;
    reading.Month = local.tm_mon + 1;
    reading.Day = local.tm_mday;
    reading.Hour = local.tm_hour;
    reading.Minute = local.tm_min;
    reading.Second = local.tm_sec;
    reading.DayOfWeek = local.tm_wday;
    return reading;
}

}  // namespace hueleaf
