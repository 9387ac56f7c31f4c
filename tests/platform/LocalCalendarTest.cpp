/*
 * Exercises parsing, formatting and day arithmetic on local dates, using text forms as both input
 * and expected result.
 */
#include "platform/LocalCalendar.h"

#include <gtest/gtest.h>

namespace hueleaf::testing {
namespace {

TEST(LocalCalendarTest, ReadsOnlyRealDatesAndTimes) {
    // 2028 is a leap year, so 29 February exists; the seconds left out here come back as 00.
    const auto read = LocalCalendar::Parse("2028-02-29T23:59");
    ASSERT_TRUE(read);
    EXPECT_EQ(LocalCalendar::Format(*read), "2028-02-29T23:59:00");
    EXPECT_EQ(read->DayOfWeek, 2);  // a Tuesday
    EXPECT_EQ(LocalCalendar::Format(*LocalCalendar::Parse("2026-03-07T19:00:05")), "2026-03-07T19:00:05");
    // Each text breaks one rule, such as 29 February in a common year or hour 24. The last has the
    // right length, but a sign stands where a digit belongs.
    for (const char* wrong : {"2027-02-29T10:00", "2026-13-01T10:00", "2026-04-31T10:00", "2026-03-07T24:00",
                              "2026-03-07T10:60", "2026-03-07 10:00", "2026-3-07T10:00", "2026-03-07T10:00Z", "",
                              "+026-03-07T10:00"})
        EXPECT_FALSE(LocalCalendar::Parse(wrong)) << wrong;
}

TEST(LocalCalendarTest, MonthsWeekdaysAndMovingByDays) {
    EXPECT_EQ(LocalCalendar::DaysInMonth(2028, 2), 29);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(LocalCalendar::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(LocalCalendar::DaysInMonth(2026, 4), 30);
    // Weekdays count from Sunday as 0, which makes this Saturday 6 and the Thursday below 4.
    EXPECT_EQ(LocalCalendar::DayOfWeek(2026, 3, 7), 6);
    EXPECT_EQ(LocalCalendar::DayOfWeek(1970, 1, 1), 4);
    const LocalDateTime moved = LocalCalendar::AddDays(*LocalCalendar::Parse("2026-12-31T22:00"), 1);
    EXPECT_EQ(LocalCalendar::Format(moved), "2027-01-01T22:00:00");
    EXPECT_EQ(moved.DayOfWeek, 5);
    EXPECT_EQ(LocalCalendar::CalendarSpec(moved), "2027-01-01 22:00:00");
    EXPECT_TRUE(LocalCalendar::Before(*LocalCalendar::Parse("2026-12-31T22:00"), moved));
    EXPECT_FALSE(LocalCalendar::Before(moved, moved));
}

}  // namespace
}  // namespace hueleaf::testing
