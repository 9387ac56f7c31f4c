/*
 * Converts local dates and times to and from fixed-width text and does date arithmetic with the
 * std::chrono calendar types. Fields are plain wall-clock numbers and no time zone is consulted.
 * Parse checks the shape, then the digits, then the ranges, and like AddDays it recomputes the day
 * of the week instead of trusting a given one.
 */
#include "platform/LocalCalendar.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <tuple>

namespace hueleaf {

namespace {

// Accepts digits only, so signs and spaces fail and `value` is then left alone. The from_chars
// result goes unchecked because the fields read here have at most four digits, which fit an int.
bool ReadNumber(const std::string& text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return true;
}

// Nothing is validated here: month and day must already form a real date.
std::chrono::year_month_day DateOf(const LocalDateTime& time) {
    return std::chrono::year{time.Year} / std::chrono::month{static_cast<unsigned>(time.Month)} /
           std::chrono::day{static_cast<unsigned>(time.Day)};
}

}  // namespace

std::string LocalCalendar::Format(const LocalDateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year, time.Month, time.Day, time.Hour,
                  time.Minute, time.Second);
    return text;
}

std::string LocalCalendar::CalendarSpec(const LocalDateTime& time) {
    std::string text = Format(time);
    // With a four-digit year the 'T' sits at index 10; a longer year would shift it.
    text[10] = ' ';
    return text;
}

std::optional<LocalDateTime> LocalCalendar::Parse(const std::string& text) {
    // The length test comes first because the fixed indexes below rely on it: 16 characters
    // without seconds, 19 with them.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    LocalDateTime time;
    time.Second = 0;
    if (!ReadNumber(text, 0, 4, time.Year) || !ReadNumber(text, 5, 2, time.Month) ||
        !ReadNumber(text, 8, 2, time.Day) || !ReadNumber(text, 11, 2, time.Hour) ||
        !ReadNumber(text, 14, 2, time.Minute) || (text.size() == 19 && !ReadNumber(text, 17, 2, time.Second)))
        return std::nullopt;
    // The month is checked before DaysInMonth is asked about it. "2024-02-29T08:00" passes and
    // "2026-02-29T08:00" does not; second 60 is refused too.
    if (time.Month < 1 || time.Month > 12 || time.Day < 1 || time.Day > DaysInMonth(time.Year, time.Month) ||
        time.Hour > 23 || time.Minute > 59 || time.Second > 59)
        return std::nullopt;
    time.DayOfWeek = DayOfWeek(time.Year, time.Month, time.Day);
    return time;
}

LocalDateTime LocalCalendar::AddDays(const LocalDateTime& time, int days) {
    // Going through a count of days carries over month and year ends: 2026-02-27 plus 3 is
    // 2026-03-02, and negative `days` go back the same way.
    const std::chrono::year_month_day date{std::chrono::sys_days{DateOf(time)} + std::chrono::days{days}};
    LocalDateTime moved = time;
    moved.Year = static_cast<int>(date.year());
    moved.Month = static_cast<int>(static_cast<unsigned>(date.month()));
    moved.Day = static_cast<int>(static_cast<unsigned>(date.day()));
    moved.DayOfWeek = DayOfWeek(moved.Year, moved.Month, moved.Day);
    return moved;
}

int LocalCalendar::DaysInMonth(int year, int month) {
    const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                                std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int LocalCalendar::DayOfWeek(int year, int month, int day) {
    const std::chrono::year_month_day date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                             std::chrono::day{static_cast<unsigned>(day)};
    // c_encoding counts from Sunday as 0, so 2026-03-07, a Saturday, gives 6.
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
}

bool LocalCalendar::Before(const LocalDateTime& a, const LocalDateTime& b) {
    // Compares field by field from the year down; DayOfWeek takes no part, and equal times give
    // false both ways.
    return std::tie(a.Year, a.Month, a.Day, a.Hour, a.Minute, a.Second) <
           std::tie(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second);
}

}  // namespace hueleaf
