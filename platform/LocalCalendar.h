#pragma once
#include <optional>
#include <string>

#include "platform/LocalDateTime.h"

namespace hueleaf {

// The calendar facts reminders need (days in a month, the day of the week, moving by days) and
// the text forms of a local date and time: "YYYY-MM-DDTHH:MM[:SS]" for the command line and the
// stored reminders, "YYYY-MM-DD HH:MM:SS" for systemd calendar specs.
class LocalCalendar {
public:
    // "2026-03-07T19:00:00".
    [[nodiscard]] static std::string Format(const LocalDateTime& time);
    // "2026-03-07 19:00:00".
    [[nodiscard]] static std::string CalendarSpec(const LocalDateTime& time);
    // Reads "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; none when it is not a real date and time.
    // The day of the week is filled in.
    [[nodiscard]] static std::optional<LocalDateTime> Parse(const std::string& text);

    // The date `days` after (or before) the given one, same time of day, day of week filled in.
    [[nodiscard]] static LocalDateTime AddDays(const LocalDateTime& time, int days);
    [[nodiscard]] static int DaysInMonth(int year, int month);
    // 0 Sunday to 6 Saturday.
    [[nodiscard]] static int DayOfWeek(int year, int month, int day);
    // Whether `a` comes strictly before `b` on the calendar.
    [[nodiscard]] static bool Before(const LocalDateTime& a, const LocalDateTime& b);
};

}  // namespace hueleaf
