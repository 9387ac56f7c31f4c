#pragma once

namespace hueleaf {

// A wall-clock reading in the device's time zone, the way a calendar shows it.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1;      // 1 to 12
    int Day = 1;        // 1 to 31
    int Hour = 0;       // 0 to 23
    int Minute = 0;
    int Second = 0;
    int DayOfWeek = 4;  // 0 Sunday to 6 Saturday (1 January 1970 was a Thursday)

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace hueleaf
