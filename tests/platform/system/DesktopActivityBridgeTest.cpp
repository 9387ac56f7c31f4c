/*
 * Starts desktop programs in place of Android settings screens. The bridge holds a table from
 * action name to candidate commands, tries them in order and starts the first one that is
 * installed. A small recording program stands in for the settings panel and writes down its
 * arguments, while failures are counted in the journal.
 */
#include <gtest/gtest.h>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "platform/system/DesktopActivityBridge.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/system/FakeProgram.h"

namespace hueleaf {
namespace {

using testing::TempFolder;

TEST(DesktopActivityBridgeTest, RunsTheFirstInstalledCommandOfTheAction) {
    Services services;
    TempFolder folder;
    const auto record = folder / "args";
    const auto installed = testing::MakeRecordingProgram(folder.Path(), "settings-panel", record);
    // The first candidate does not exist, so the bridge has to move on to the second.
    DesktopActivityBridge bridge({{"android.settings.WIFI_SETTINGS",
                                   {{"hueleaf-not-installed-panel", "wifi"}, {installed.string(), "network"}}}});

    EXPECT_TRUE(bridge.StartActivity("android.settings.WIFI_SETTINGS"));
    // The program runs on its own, so the test waits for its record: the number of arguments, then
    // each on a line.
    EXPECT_EQ(testing::WaitForRecord(record), "1\nnetwork\n");
}

TEST(DesktopActivityBridgeTest, ActionWithoutADesktopCounterpartIsRefusedAndLogged) {
    struct Case {
        const char* action;
        DesktopActivityBridge::CommandTable table;
    };
    const Case cases[] = {
        {"android.settings.BLUETOOTH_SETTINGS", DesktopActivityBridge::KnownCommands()},
        {"android.settings.WIFI_SETTINGS", {{"android.settings.WIFI_SETTINGS", {{"hueleaf-not-installed-panel"}}}}},
    };
    for (const Case& c : cases) {
        // A new journal for each case, so the count of one error cannot include an earlier case.
        Services services;
        DesktopActivityBridge bridge(c.table);
        EXPECT_FALSE(bridge.StartActivity(c.action)) << c.action;
        EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 1u) << c.action;
    }
}

}  // namespace
}  // namespace hueleaf
