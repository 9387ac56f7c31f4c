#pragma once

namespace hueleaf {

// A month of the calendar (month 1 to 12 and year). Kept with the notification types; the
// schedule itself reads the stored month and year instead.
struct ScheduleNotificationProfile {
    ScheduleNotificationProfile(int month, int year) : month(month), year(year) {}

    int month = 0;
    int year = 0;
};

}  // namespace hueleaf
