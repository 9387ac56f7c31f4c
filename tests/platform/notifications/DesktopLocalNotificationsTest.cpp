/*
 * Checks how reminders become systemd user timers, and that the record in the key-value store
 * stays right whether or not a timer could be made. The fixture puts its own systemd-run and
 * systemctl scripts on PATH; a test schedules, cancels or switches reminders through the service,
 * waits for the timer commands, then compares what the scripts wrote down. A second service on the
 * same store acts as a restart of the game, and assigning the fixture's clock moves time on. The
 * tests without the fixture cover the record and the text of the login entry by themselves.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/JournalEntry.h"
#include "platform/LocalCalendar.h"
#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/services/Services.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf::testing {
namespace {

// Stand-in systemd-run and systemctl on a PATH that holds nothing else: each writes its
// arguments, one a line, then "--", so the real user manager is never reached.
class DesktopLocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder / "bin");
        for (const char* program : {"systemd-run", "systemctl"}) {
            const std::filesystem::path script = folder / "bin" / program;
            // The stream is a temporary, so the script is written out and closed at the end of
            // this statement, before anything can run it.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" -- >> '" << (folder / "calls").string()
                                  << "'\n";
            // A newly written file is not executable, and without this the programs could not be
            // started.
            chmod(script.c_str(), 0755);
        }
        const char* path = std::getenv("PATH");
        // Copied because setenv may invalidate the pointer from getenv; an unset PATH gives null,
        // which a std::string must not be built from.
        _savedPath = path != nullptr ? path : "";
        setenv("PATH", (folder / "bin").c_str(), 1);
    }
    // PATH belongs to the whole process, so later tests would otherwise look for programs in a
    // folder that is gone.
    void TearDown() override { setenv("PATH", _savedPath.c_str(), 1); }

    // The service keeps a pointer to the store and a clock that reads `now` through the fixture,
    // so it must not outlive the test. Assigning `now` changes the time for a service that already
    // exists. Icons and the login entry go to the temporary folder, not to the real home folder.
    std::unique_ptr<DesktopLocalNotifications> Make(bool sessionAvailable = true) {
        return std::make_unique<DesktopLocalNotifications>(DesktopLocalNotifications::Setup{
            .Store = &store,
            .RecordStore = nullptr,
            .Clock = [this] { return now; },
            .Timers = {.Game = "/opt/hueleaf/bin/hueleaf", .DataFolder = "/home/player/.local/share/Hueleaf"},
            .SessionAvailable = sessionAvailable,
            .OpenedFromNotification = false,
            .AppName = "Hueleaf",
            .IconFolder = folder.Path(),
            .DesktopEntry = "app.hueleaf.coloring",
            .AutostartFile = Autostart()});
    }
    std::filesystem::path Autostart() const { return folder / "autostart" / "app.hueleaf.coloring-reminders.desktop"; }
    static LocalNotification Reminder(DesktopLocalNotifications& service, const std::string& time) {
        LocalNotification reminder = *service.CreateNotification();
        reminder.Title = "Hueleaf";
        // Quotes, & and $() would do harm on a command line; the expected calls below carry only
        // the reminder's number, never its text.
        reminder.Body = "A picture is waiting; it's \"quoted\" & $(not run)";
        reminder.Group = "default_channel";
        // The parsed time is dereferenced unchecked, so tests must pass a valid one such as
        // "2026-03-07T19:00".
        reminder.DeliveryTime = *LocalCalendar::Parse(time);
        return reminder;
    }
    // Each call's arguments (program name without its folder first), and forgets them; the probe
    // of the user manager is left out.
    std::vector<std::vector<std::string>> TakeCalls() {
        std::vector<std::vector<std::string>> calls;
        // If no program has run there is no file; the loop then reads nothing and the result is
        // empty, which is how tests see that nothing was called.
        std::ifstream in(folder / "calls");
        std::vector<std::string> call;
        for (std::string line; std::getline(in, line);) {
            if (line == "--") {
                if (call != ReminderTimers::ProbeCommand()) calls.push_back(call);
                call.clear();
            } else {
                // The first line of a call is $0, a path inside the temporary folder that differs
                // between runs, so only its file name is kept. The other arguments stay whole.
                call.push_back(call.empty() ? std::filesystem::path(line).filename().string() : line);
            }
        }
        std::filesystem::remove(folder / "calls");
        return calls;
    }

    // Not handed to the service, yet the service's log lines are read from this journal, so tests
    // that count messages depend on it.
    Services services;
    TempFolder folder;
    RecordingKeyValueStore store;
    // Three hours before the 19:00 reminder most tests begin with.
    LocalDateTime now = *LocalCalendar::Parse("2026-03-07T16:00");

private:
    std::string _savedPath;
};

TEST_F(DesktopLocalNotificationsTest, EachReminderBecomesAUserTimerThatRunsTheGameToPostIt) {
    auto service = Make();
    service->Initialize({{"default_channel", "Reminders", ""}});
    service->Schedule(Reminder(*service, "2026-03-07T19:00"));
    service->Schedule(Reminder(*service, "2026-03-08T11:00"));
    // Has to come before TakeCalls: until it returns, commands may still be waiting to run and the
    // file may be incomplete.
    service->WaitForTimers();
    // Identifiers count from 1 and appear twice, in the unit name, by which a timer is stopped
    // later, and after --post-reminder, by which the game finds what to show. AccuracySec=1s
    // matters because systemd may otherwise fire a timer up to a minute late.
    const std::vector<std::vector<std::string>> expected{
        {"systemd-run", "--user", "--quiet", "--collect", "--unit=hueleaf-reminder-1",
         "--on-calendar=2026-03-07 19:00:00", "--timer-property=AccuracySec=1s", "--description=Hueleaf reminder 1",
         "/opt/hueleaf/bin/hueleaf", "--data-dir", "/home/player/.local/share/Hueleaf", "--post-reminder", "1"},
        {"systemd-run", "--user", "--quiet", "--collect", "--unit=hueleaf-reminder-2",
         "--on-calendar=2026-03-08 11:00:00", "--timer-property=AccuracySec=1s", "--description=Hueleaf reminder 2",
         "/opt/hueleaf/bin/hueleaf", "--data-dir", "/home/player/.local/share/Hueleaf", "--post-reminder", "2"}};
    EXPECT_EQ(TakeCalls(), expected);

    service->CancelAllPending();
    service->WaitForTimers();
    // One systemctl call stops both timers.
    EXPECT_EQ(TakeCalls(), (std::vector<std::vector<std::string>>{
                               {"systemctl", "--user", "stop", "hueleaf-reminder-1.timer", "hueleaf-reminder-2.timer"}}));
    EXPECT_TRUE(ReminderRecord::Load(store).Pending.empty());
}

TEST_F(DesktopLocalNotificationsTest, ARestartRemakesTheTimersOfTheRemindersStillAhead) {
    {
        auto service = Make();
        service->Initialize({});
        service->Schedule(Reminder(*service, "2026-03-07T12:00"));  // already past at the restart
        service->Schedule(Reminder(*service, "2026-03-07T19:00"));
        service->Schedule(Reminder(*service, "2026-03-08T11:00"));
        service->WaitForTimers();
    }
    // Drops the first service's calls, so that only those of the restart are counted.
    TakeCalls();
    now = *LocalCalendar::Parse("2026-03-07T18:30");
    auto restarted = Make();
    restarted->Initialize({});
    restarted->WaitForTimers();
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 3u);
    // The stop comes first because systemd-run refuses a unit name that is still in use. Reminder
    // 1 was due at 12:00 and is not named, as it is 18:30 now.
    EXPECT_EQ(calls[0], (std::vector<std::string>{"systemctl", "--user", "stop", "hueleaf-reminder-2.timer",
                                                  "hueleaf-reminder-3.timer"}));
    // Index 4 is the unit: program, --user, --quiet, --collect, --unit.
    EXPECT_EQ(calls[1][4], "--unit=hueleaf-reminder-2");
    EXPECT_EQ(calls[2][4], "--unit=hueleaf-reminder-3");
    // The next identifier carries on from the record.
    EXPECT_EQ(restarted->CreateNotification()->Id, 4);
}

TEST_F(DesktopLocalNotificationsTest, TheRemindersSwitchStopsTimersKeepsTheRecordAndMakesThemAgain) {
    auto service = Make();
    service->Initialize({});
    service->Schedule(Reminder(*service, "2026-03-07T19:00"));
    service->Schedule(Reminder(*service, "2026-03-08T11:00"));
    service->WaitForTimers();
    TakeCalls();

    service->SetRemindersOn(false);
    service->WaitForTimers();
    EXPECT_EQ(TakeCalls(), (std::vector<std::vector<std::string>>{
                               {"systemctl", "--user", "stop", "hueleaf-reminder-1.timer", "hueleaf-reminder-2.timer"}}));
    // Permission follows the switch: refused while reminders are off, granted again at the end.
    EXPECT_FALSE(service->RequestPermission());
    service->Schedule(Reminder(*service, "2026-03-09T12:00"));  // recorded while off, no timer
    service->WaitForTimers();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(ReminderRecord::Load(store).Pending.size(), 3u);
    EXPECT_FALSE(ReminderRecord::Load(store).On);

    // By now reminder 1, due on the 7th at 19:00, has passed. Reminders 2 and 3 are ahead, and 3
    // gets its first timer here because it was scheduled while the switch was off.
    now = *LocalCalendar::Parse("2026-03-08T09:00");
    service->SetRemindersOn(true);
    service->WaitForTimers();
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 3u);  // stop of leftovers, then the two still ahead
    EXPECT_EQ(calls[1][4], "--unit=hueleaf-reminder-2");
    EXPECT_EQ(calls[2][4], "--unit=hueleaf-reminder-3");
    EXPECT_TRUE(service->RequestPermission());
}

TEST_F(DesktopLocalNotificationsTest, WithoutASessionItSaysSoOnceAndOnlyRecords) {
    auto service = Make(false);
    service->Initialize({});
    service->Schedule(Reminder(*service, "2026-03-07T19:00"));
    service->Schedule(Reminder(*service, "2026-03-08T19:00"));
    // Cancelling still edits the record without a session: of reminders 1 and 2 only 2 is left.
    service->CancelPending(1);
    service->CancelAllDisplayed();
    service->WaitForTimers();
    EXPECT_TRUE(TakeCalls().empty());
    ASSERT_EQ(ReminderRecord::Load(store).Pending.size(), 1u);
    EXPECT_EQ(ReminderRecord::Load(store).Pending[0].Id, 2);
    // Other log lines may be present, so the message is found by its text. Two schedules and two
    // cancels together must produce it once.
    int saying = 0;
    for (const JournalEntry& line : services.GetJournal().Find("log"))
        if (line.Args[0].get<std::string>().find("no user session") != std::string::npos) ++saying;
    EXPECT_EQ(saying, 1);
}

TEST_F(DesktopLocalNotificationsTest, AFailingTimerProgramIsReportedOnceAndTheRecordStays) {
    // Rewriting the file keeps the permissions set in SetUp, so no second chmod is needed. This
    // script no longer writes to the calls file, so the test looks at the journal instead.
    std::ofstream(folder / "bin" / "systemd-run") << "#!/bin/sh\necho 'Failed to connect to bus' >&2\nexit 1\n";
    auto service = Make();
    // Initialize is not called in this test; scheduling reaches the timer program without it.
    service->Schedule(Reminder(*service, "2026-03-07T19:00"));
    service->Schedule(Reminder(*service, "2026-03-08T19:00"));
    service->WaitForTimers();
    const auto warnings = services.GetJournal().Find("log", "Warning");
    ASSERT_EQ(warnings.size(), 1u);
    // The warning passes on what the program wrote to its error output, so the reason can be read
    // in the log.
    EXPECT_NE(warnings[0].Args[0].get<std::string>().find("Failed to connect to bus"), std::string::npos);
    EXPECT_EQ(ReminderRecord::Load(store).Pending.size(), 2u);
}

TEST(ReminderRecordTest, ADamagedRecordCountsAsEmptyAndSaysWhy) {
    Services services;
    RecordingKeyValueStore store;
    // Broken in four ways: JSON cut short, an array in place of an object, a reminder without its
    // fields, and a date that does not exist, 30 February. One bad reminder discards the whole
    // record, so NextId falls back to 1 although the text says 3.
    for (const char* damaged : {"{", "[]", "{\"on\":true,\"nextId\":3,\"pending\":[{\"id\":1}]}",
                                "{\"on\":true,\"nextId\":3,\"pending\":[{\"id\":1,\"title\":\"t\",\"body\":\"b\","
                                "\"channel\":\"c\",\"time\":\"2026-02-30T10:00:00\"}]}"}) {
        store.SetString(ReminderRecord::kKey, damaged);
        const ReminderRecord record = ReminderRecord::Load(store);
        EXPECT_TRUE(record.Pending.empty()) << damaged;
        EXPECT_TRUE(record.On);
        EXPECT_EQ(record.NextId, 1);
    }
    // One error for each damaged text.
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 4u);
}

TEST(ReminderRecordTest, ShownNotificationsAreTakenOnce) {
    RecordingKeyValueStore store;
    ReminderRecord::NoteShown(store, 4, 17);
    ReminderRecord::NoteShown(store, 9, 18);
    // NoteShown did not write this key, so TakeShown must leave it alone, however much its name
    // looks like one of the record's.
    store.SetInt("remindersX", 3);
    EXPECT_EQ(ReminderRecord::TakeShown(store), (std::vector<unsigned>{17, 18}));
    // Taking also removes, so the same notification is not handed out twice.
    EXPECT_TRUE(ReminderRecord::TakeShown(store).empty());
    EXPECT_TRUE(store.HasKey("remindersX"));
}

TEST_F(DesktopLocalNotificationsTest, OneProbeFindingNoUserManagerDecidesAndNothingMoreIsRun) {
    // Only systemctl is replaced, by a script that notes its call and then fails. The systemd-run
    // from SetUp still notes its calls, so a timer attempted after the failed probe would show in
    // the file.
    std::ofstream(folder / "bin" / "systemctl")
        << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" -- >> '" << (folder / "calls").string()
        << "'\necho 'Failed to connect to bus: No medium found' >&2\nexit 1\n";
    auto service = Make();
    service->Initialize({});
    for (const char* time : {"2026-03-07T19:00", "2026-03-08T11:00", "2026-03-08T15:00"})
        service->Schedule(Reminder(*service, time));
    service->CancelPending(2);
    service->WaitForTimers();
    // Read directly, since TakeCalls leaves out the very probe this test is about.
    std::ifstream in(folder / "calls");
    const std::string calls((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(calls, (folder / "bin" / "systemctl").string() + "\n--user\nshow-environment\n--\n") << "the probe alone";
    int saying = 0;
    for (const JournalEntry& line : services.GetJournal().Find("log"))
        if (line.Args[0].get<std::string>().find("no user session") != std::string::npos) ++saying;
    EXPECT_EQ(saying, 1);
    EXPECT_EQ(ReminderRecord::Load(store).Pending.size(), 2u) << "the record is kept all the same";
}

TEST_F(DesktopLocalNotificationsTest, AStalledTimerProgramDoesNotHoldUpQuitting) {
    std::ofstream(folder / "bin" / "systemd-run") << "#!/bin/sh\nexec sleep 30\n";
    auto service = Make();
    service->Initialize({});
    // A month's worth of reminders waiting behind a program that never answers.
    for (int day = 10; day <= 31; ++day) {
        // Days 10 to 31 are 22 days, times 3 makes the 66 reminders expected below. Starting at 10
        // keeps the day at two digits without padding.
        for (const char* hour : {"T12:00", "T21:00", "T15:00"})
            service->Schedule(Reminder(*service, "2026-03-" + std::to_string(day) + hour));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first run is under way
    const auto start = std::chrono::steady_clock::now();
    // Destroying the service is what is timed; the steady clock is not disturbed if the system
    // time is changed meanwhile.
    service.reset();
    const auto quit = std::chrono::steady_clock::now() - start;
    EXPECT_LT(quit, std::chrono::seconds(1));
    EXPECT_EQ(ReminderRecord::Load(store).Pending.size(), 66u) << "every reminder is still recorded";
}

// Timers made by systemd-run are transient and do not survive a reboot, so a login entry has to
// start the game to make them again. It exists only while reminders are on and at least one is
// pending, and each change below breaks or restores one of these two conditions.
TEST_F(DesktopLocalNotificationsTest, ALoginEntryRearmsTheTimersWhileRemindersAreAhead) {
    auto service = Make();
    service->Initialize({});
    EXPECT_FALSE(std::filesystem::exists(Autostart())) << "nothing ahead yet";
    service->Schedule(Reminder(*service, "2026-03-07T19:00"));
    // The fixture never makes the autostart folder, so the service has to create it along with the
    // file.
    ASSERT_TRUE(std::filesystem::exists(Autostart()));
    std::ifstream in(Autostart());
    const std::string entry((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(entry.find("Exec=\"/opt/hueleaf/bin/hueleaf\" --data-dir \"/home/player/.local/share/Hueleaf\" "
                         "--rearm-reminders\n"),
              std::string::npos)
        << entry;
    service->SetRemindersOn(false);
    EXPECT_FALSE(std::filesystem::exists(Autostart())) << "reminders off";
    service->SetRemindersOn(true);
    EXPECT_TRUE(std::filesystem::exists(Autostart()));
    service->CancelAllPending();
    EXPECT_FALSE(std::filesystem::exists(Autostart())) << "nothing left ahead";
}

TEST(DesktopAutostartTest, TheEntryQuotesEveryArgumentAndIsAValidDesktopEntry) {
    TempFolder folder;
    const std::filesystem::path file = folder / "quoted.desktop";
    std::ofstream(file) << DesktopLocalNotifications::AutostartEntry(
        {.Game = "/opt/odd \"place\"/$HOME/`x`/back\\slash/hueleaf", .DataFolder = "/home/p/100% data"});
    std::ifstream in(file);
    const std::string entry((std::istreambuf_iterator<char>(in)), {});
    // Two layers of escaping add up. Quoting in Exec puts a backslash before a quote, dollar sign,
    // backtick or backslash, and the desktop file's string rules then double every backslash: a
    // quote ends up behind two backslashes, and a single backslash becomes four. A percent sign is
    // doubled because alone it would begin a field code.
    EXPECT_NE(entry.find(R"(Exec="/opt/odd \\"place\\"/\\$HOME/\\`x\\`/back\\\\slash/hueleaf" --data-dir "/home/p/100%% data" --rearm-reminders)"),
              std::string::npos)
        << entry;
    // The validator is optional: where it is not installed the lookup returns nonzero and only the
    // text comparison above counts.
    if (std::system("command -v desktop-file-validate > /dev/null") == 0) {
        EXPECT_EQ(std::system(("desktop-file-validate '" + file.string() + "'").c_str()), 0);
    }
}

}  // namespace
}  // namespace hueleaf::testing
