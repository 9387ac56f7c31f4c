/*
 * Runs the address opener against small shell scripts that record what they were started with, and
 * against a path where no program exists. OpenUrl starts the script, and WaitForRecord polls for
 * the file it leaves behind. Refusals and failures are read from the journal of the Services
 * object that each test makes before its opener.
 */
#include <gtest/gtest.h>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "platform/system/DesktopUrlOpener.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/system/FakeProgram.h"

namespace hueleaf {
namespace {

using testing::TempFolder;

TEST(DesktopUrlOpenerTest, AddressReachesTheOpenerAsOneLiteralArgument) {
    Services services;
    TempFolder folder;
    const auto record = folder / "args";
    const auto program = testing::MakeRecordingProgram(folder.Path(), "opener", record);
    DesktopUrlOpener opener(program.string());

    // Shell syntax in an address must arrive untouched: nothing may interpret it.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned);x='a'&b=\"c\"|`id`";
    EXPECT_TRUE(opener.OpenUrl(url));
    // The script prints its argument count first, so "1" and then the whole address shows that
    // neither the semicolon nor the pipe split it.
    EXPECT_EQ(testing::WaitForRecord(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(DesktopUrlOpenerTest, RefusedAddressNeverStartsTheOpener) {
    Services services;
    TempFolder folder;
    const auto record = folder / "args";
    DesktopUrlOpener opener(testing::MakeRecordingProgram(folder.Path(), "opener", record).string());

    EXPECT_FALSE(opener.OpenUrl("--help"));
    EXPECT_FALSE(opener.OpenUrl("file:///bin/sh"));
    // One error per refused address.
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 2u);
    // A started opener writes its record within milliseconds.
    EXPECT_EQ(testing::WaitForRecord(record, std::chrono::milliseconds(300)), "");
}

TEST(DesktopUrlOpenerTest, MissingOpenerIsReportedAsAFailure) {
    Services services;
    DesktopUrlOpener opener("/nonexistent/hueleaf-opener");
    EXPECT_FALSE(opener.OpenUrl("https://example.org"));
    const auto errors = services.GetJournal().Find("log", "Error");
    // ASSERT ends the test here on an empty list, before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Args[0].get<std::string>().find("hueleaf-opener"), std::string::npos);
}

}  // namespace
}  // namespace hueleaf
