/*
 * Starts the notification manager at chosen local times and checks which reminders it hands to a
 * recording notification service. Start sets the device clock, creates the manager, fills in its
 * config and texts and runs two frames; the tests then read the pending list, the journal and the
 * stored month and year. The store lasts for the whole test, so a later start meets the month an
 * earlier one recorded. Weekdays expect reminders at 12:00 and 21:00, weekend days at 11:00,
 * 15:00, 19:00 and 22:00, up to the end of the month.
 */
#include "game/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/JournalEntry.h"
#include "platform/LocalCalendar.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingLocalNotifications.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf::testing {
namespace {

// Gives each type its own entry, so a test can take one slot away by erasing the entry of that
// type. Channel and icons are the same throughout, which lets one set of expected values fit each
// reminder.
NotificationConfig ConfigForEveryType() {
    NotificationConfig config;
    for (NotiType type : {NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, NotiType::WEEKEND_11AM, NotiType::WEEKEND_15PM,
                          NotiType::WEEKEND_19PM, NotiType::WEEKEND_22PM}) {
        NotiData entry;
        entry.channelID = "default_channel";
        entry.channelName = "Reminders";
        entry.smallIconName = "small";
        entry.largeIconName = "large";
        entry.notiType = type;
        config.dataList.push_back(entry);
    }
    return config;
}

// One start of the game at a given local time, on a store that may hold an earlier schedule.
class NotificationManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        // The doubles go in before the base set-up runs, so whatever that set-up asks of them
        // reaches the recording versions. The seed 7 is used again where the expected texts are
        // drawn, and the two must stay equal.
        device = &services.Install(std::make_unique<RecordingDevice>(7));
        notifications = &services.Install(std::make_unique<RecordingLocalNotifications>());
        ShellFixture::SetUp();
    }
    // The instance is static and outlasts a test. Clearing it lets the next test's manager become
    // the instance instead of giving up its object.
    void TearDown() override { NotificationManager::instance = nullptr; }

    // The clock is set before the manager exists, and its fields are filled before the frames run,
    // because the schedule is made from them during those frames. The time must parse, as the
    // result is dereferenced unchecked.
    NotificationManager* Start(const std::string& now) {
        device->SetLocalNow(*LocalCalendar::Parse(now));
        auto* manager = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        manager->data = ConfigForEveryType();
        manager->contents = {"one", "two", "three"};
        manager->manager = &services.Notifications();
        Frames(2);
        return manager;
    }
    // "YYYY-MM-DDTHH:MM" of every pending reminder, in order.
    [[nodiscard]] std::vector<std::string> Times() const {
        std::vector<std::string> times;
        for (const LocalNotification& pending : notifications->Pending())
            times.push_back(LocalCalendar::Format(pending.DeliveryTime).substr(0, 16));
        return times;
    }
    // The key is the day of the month alone, which is enough while the pending reminders lie in a
    // single month. A day without reminders has no key, so at() throws for it instead of giving 0.
    [[nodiscard]] std::map<int, int> RemindersPerDay() const {
        std::map<int, int> perDay;
        for (const LocalNotification& pending : notifications->Pending()) ++perDay[pending.DeliveryTime.Day];
        return perDay;
    }

    RecordingDevice* device = nullptr;
    RecordingLocalNotifications* notifications = nullptr;
};

TEST_F(NotificationManagerTest, SaturdayAtFourSchedulesTheEveningAndEveryRemainingDayOfTheMonth) {
    Start("2026-03-07T16:00");  // a Saturday; March has 31 days
    const std::vector<std::string> times = Times();
    // Stops the test here when the list is short, since the next check takes an iterator six
    // places in.
    ASSERT_GE(times.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(times.begin(), times.begin() + 6),
              (std::vector<std::string>{"2026-03-07T19:00", "2026-03-07T22:00", "2026-03-08T11:00", "2026-03-08T15:00",
                                        "2026-03-08T19:00", "2026-03-08T22:00"}));
    EXPECT_EQ(times[6], "2026-03-09T12:00");  // Monday
    EXPECT_EQ(times.back(), "2026-03-31T21:00");
    const std::map<int, int> perDay = RemindersPerDay();
    // Starts at the 8th because the 7th has only two of its four slots left at 16:00. Saturday the
    // 14th has day number 6 and expects 4, Monday the 16th expects 2.
    for (int day = 8; day <= 31; ++day) {
        const int dayOfWeek = LocalCalendar::DayOfWeek(2026, 3, day);
        const bool weekend = dayOfWeek == 0 || dayOfWeek == 6;
        EXPECT_EQ(perDay.at(day), weekend ? 4 : 2) << "March " << day;
    }
    EXPECT_EQ(services.Store().GetInt("monthNoti", 0), 3);
    EXPECT_EQ(services.Store().GetInt("YeahNoti", 0), 2026);
    for (const LocalNotification& pending : notifications->Pending()) {
        EXPECT_EQ(pending.Title, "Hueleaf");
        EXPECT_EQ(pending.Group, "default_channel");
        EXPECT_EQ(pending.SmallIcon, "small");
        EXPECT_EQ(pending.LargeIcon, "large");
    }
}

// A slot counts only when it lies strictly after the start time: at 21:59 on a Sunday the 22:00
// slot is kept, at 22:00 it is gone.
TEST_F(NotificationManagerTest, TodaysSlotsAreThoseStillAhead) {
    struct Case {
        const char* now;
        std::vector<std::string> today;
    };
    const Case cases[] = {
        {"2026-04-29T13:00", {"2026-04-29T21:00"}},                      // Wednesday afternoon
        {"2026-04-29T11:59", {"2026-04-29T12:00", "2026-04-29T21:00"}},  // Wednesday morning
        {"2026-04-29T21:00", {}},                                        // Wednesday, evening slot gone
        {"2026-04-25T10:30", {"2026-04-25T11:00", "2026-04-25T15:00", "2026-04-25T19:00", "2026-04-25T22:00"}},
        {"2026-04-25T11:00", {"2026-04-25T15:00", "2026-04-25T19:00", "2026-04-25T22:00"}},
        {"2026-04-26T21:59", {"2026-04-26T22:00"}},  // Sunday
        {"2026-04-26T22:00", {}},
    };
    for (const Case& c : cases) {
        // Without the recorded month and the earlier instance, each case is a first start again;
        // otherwise the later April cases would find their month already scheduled. The exact
        // lists also need the reminders of the case before to be gone.
        services.Store().DeleteKey("monthNoti");
        services.Store().DeleteKey("YeahNoti");
        NotificationManager::instance = nullptr;
        Start(c.now);
        std::vector<std::string> today;
        for (const std::string& time : Times())
            if (time.substr(0, 10) == std::string(c.now).substr(0, 10)) today.push_back(time);
        EXPECT_EQ(today, c.today) << c.now;
    }
}

TEST_F(NotificationManagerTest, LastEveningOfTheMonthSchedulesNothingAndNeverReachesIntoTheNext) {
    Start("2026-04-30T22:30");  // Thursday, the last day of April
    EXPECT_TRUE(notifications->Pending().empty());
    // The month is recorded even though no slot was left in it.
    EXPECT_EQ(services.Store().GetInt("monthNoti", 0), 4);
    Start("2026-02-27T08:00");  // same store: a February start after April's schedule does nothing
    EXPECT_TRUE(notifications->Pending().empty());
}

TEST_F(NotificationManagerTest, LeapFebruaryRunsToThe29th) {
    Start("2028-02-28T08:00");  // Monday; 2028 is a leap year
    EXPECT_EQ(Times(), (std::vector<std::string>{"2028-02-28T12:00", "2028-02-28T21:00", "2028-02-29T12:00",
                                                 "2028-02-29T21:00"}));
}

TEST_F(NotificationManagerTest, ASecondStartInTheSameMonthLeavesTheScheduleAlone) {
    Start("2026-03-07T16:00");
    // Keeps a copy to compare with after the second start. The journal is then cleared, so the
    // searches below find only calls made from here on.
    const auto first = notifications->Pending();
    services.GetJournal().Clear();
    Object::Destroy(NotificationManager::instance.Get()->GetGameObject());
    Frames(1);
    Start("2026-03-20T09:00");
    EXPECT_EQ(notifications->Pending(), first);
    EXPECT_TRUE(services.GetJournal().Find("notifications", "CancelAllPending").empty());
    EXPECT_TRUE(services.GetJournal().Find("notifications", "Schedule").empty());
    // Permission is still asked for once, even on a start that schedules nothing.
    EXPECT_EQ(services.GetJournal().Find("notifications", "RequestPermission").size(), 1u);
}

TEST_F(NotificationManagerTest, ANewMonthCancelsAndSchedulesAfreshAlsoAcrossTheYear) {
    // The stored month 12 is greater than the new month 1, so comparing months alone would not
    // show that time has moved on. The year, 2026 against 2027, has to count as well.
    services.Store().SetInt("monthNoti", 12);
    services.Store().SetInt("YeahNoti", 2026);
    Start("2027-01-30T20:00");  // Saturday 30 January
    EXPECT_EQ(services.GetJournal().Find("notifications", "CancelAllPending").size(), 1u);
    EXPECT_EQ(Times(), (std::vector<std::string>{"2027-01-30T22:00", "2027-01-31T11:00", "2027-01-31T15:00",
                                                 "2027-01-31T19:00", "2027-01-31T22:00"}));
    EXPECT_EQ(services.Store().GetInt("monthNoti", 0), 1);
    EXPECT_EQ(services.Store().GetInt("YeahNoti", 0), 2027);
}

TEST_F(NotificationManagerTest, TheRecordedMonthIsStoredBeforeTheFirstReminderIsHandedOver) {
    Start("2026-03-30T08:00");
    const auto entries = services.GetJournal().Entries();
    // The entry count stands for "not found yet", so only the first match of each call is kept. If
    // the month is never written, its index stays at the count and the comparison below fails.
    std::size_t monthWritten = entries.size(), firstSchedule = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Call == "SetInt" && entries[i].Args[0] == "monthNoti" && monthWritten == entries.size())
            monthWritten = i;
        if (entries[i].Call == "Schedule" && firstSchedule == entries.size()) firstSchedule = i;
    }
    EXPECT_LT(monthWritten, firstSchedule);
}

TEST_F(NotificationManagerTest, TextsAreDrawnWithTheSeededRandomSource) {
    Start("2026-03-02T08:00");
    std::vector<std::string> bodies;
    for (const LocalNotification& pending : notifications->Pending()) bodies.push_back(pending.Body);
    // A second device with the same seed repeats the draws of the first. The texts match only
    // while the manager makes one draw from 0 to 2 for each reminder, in pending order, with no
    // other draw before them.
    RecordingDevice again(7);
    std::vector<std::string> expected;
    const std::vector<std::string> contents{"one", "two", "three"};
    for (std::size_t i = 0; i < bodies.size(); ++i) expected.push_back(contents[again.RandomRange(0, 3)]);
    EXPECT_EQ(bodies, expected);
    // Rules out a manager that gives one and the same text to each reminder.
    EXPECT_GT(std::set<std::string>(bodies.begin(), bodies.end()).size(), 1u);
}

TEST_F(NotificationManagerTest, MissingTextsOrEntriesScheduleNothingAndTheRestGoesOn) {
    device->SetLocalNow(*LocalCalendar::Parse("2026-03-07T08:00"));
    // Built by hand instead of through Start, because the texts have to be empty during the first
    // frames.
    auto* manager = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    manager->data = ConfigForEveryType();
    std::erase_if(manager->data.dataList, [](const NotiData& entry) { return entry.notiType == NotiType::WEEKEND_11AM; });
    manager->manager = &services.Notifications();
    Frames(2);
    EXPECT_TRUE(notifications->Pending().empty());  // no texts: every send fails, each logged
    EXPECT_FALSE(services.GetJournal().Find("log", "Error").empty());

    manager->contents = {"only"};
    manager->ScheduleNotification();
    // At 08:00 on a Saturday 11:00 would be the first slot. Its absence shows that the erased
    // entry is skipped, while the front reminder shows that the other slots still go out.
    for (const LocalNotification& pending : notifications->Pending()) EXPECT_NE(pending.DeliveryTime.Hour, 11);
    EXPECT_EQ(notifications->Pending().front().Body, "only");
}

TEST_F(NotificationManagerTest, OpenedFromANotificationClearsTheDisplayedOnesEvenWithoutANewSchedule) {
    // March 2026 is recorded as done, so this start makes no schedule and the clearing can come
    // only from the opened flag.
    services.Store().SetInt("monthNoti", 3);
    services.Store().SetInt("YeahNoti", 2026);
    notifications->SetOpenedFromNotification(true);
    Start("2026-03-10T09:00");
    EXPECT_EQ(notifications->DisplayedClearings(), 1);
    EXPECT_TRUE(notifications->Pending().empty());
}

TEST_F(NotificationManagerTest, ALaterManagerGivesUpItsObjectAndTheFirstSurvivesSceneLoads) {
    NotificationManager* first = Start("2026-03-10T09:00");
    // Held through a Ref, which turns false once the component is destroyed; a plain pointer could
    // not be tested after that.
    Ref<NotificationManager> second = GameObject::Create("Second")->AddComponent<NotificationManager>();
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(NotificationManager::instance.Get(), first);
    engine.Scenes().Register("Other", [](Scene&) {});
    LoadAndActivate("Other");
    EXPECT_EQ(NotificationManager::instance.Get(), first);
}

TEST_F(NotificationManagerTest, ChannelsAreRegisteredOncePerEntryInOrder) {
    Start("2026-03-10T09:00");
    // The entries share one channel id and still give six registrations, so channels are counted
    // by entry and not by distinct id.
    ASSERT_EQ(notifications->Channels().size(), 6u);
    EXPECT_EQ(notifications->Channels()[0].Id, "default_channel");
    EXPECT_EQ(notifications->Channels()[0].Name, "Reminders");
    EXPECT_TRUE(NotificationManager::instance->isInited);
}

TEST(NotificationConfigTest, FindByTypeGivesTheFirstEntryOfTheType) {
    NotificationConfig config;
    EXPECT_EQ(config.FindByType(NotiType::DAILY_12_AM), nullptr);
    // The wanted type sits at indexes 1 and 2, and only index 1 is given the id "first", so a
    // search that returned the last match would fail.
    config.dataList.resize(3);
    config.dataList[0].notiType = NotiType::DAILY_9_PM;
    config.dataList[1].notiType = NotiType::DAILY_12_AM;
    config.dataList[1].channelID = "first";
    config.dataList[2].notiType = NotiType::DAILY_12_AM;
    EXPECT_EQ(config.FindByType(NotiType::DAILY_12_AM)->channelID, "first");
    EXPECT_EQ(config.FindByType(NotiType::WEEKEND_22PM), nullptr);
}

}  // namespace
}  // namespace hueleaf::testing
