/*
 * Checks how a list of arguments becomes either options or an error message. Successful parses go
 * through ParseOk, which unwraps the variant that CommandLine::Parse returns; failing ones inspect
 * the variant themselves, since they need its error. The argument lists hold no program name, and
 * the tests share no state. The last test holds the usage text against lists of options and
 * controls kept by hand, so a new option has to be added there to be covered.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hueleaf {
namespace {

// A refused parse is reported with its message, yet default options come back, so the caller's
// checks still have an object to read instead of a variant access that throws.
AppOptions ParseOk(const std::vector<std::string>& arguments) {
    auto parsed = CommandLine::Parse(arguments);
    if (auto* error = std::get_if<CommandLine::Error>(&parsed)) ADD_FAILURE() << error->Message;
    return std::get_if<AppOptions>(&parsed) ? std::get<AppOptions>(parsed) : AppOptions{};
}

TEST(CommandLineTest, ReadsEveryOption) {
    const AppOptions options = ParseOk({"--headless", "--script", "run.script", "--data-dir", "/tmp/d", "--seed",
                                        "42", "--log", "--size", "540x960", "--safe-area", "0,40,540,900",
                                        "--album-dir", "/tmp/a", "--ads", "house", "--ad-fill", "0.25",
                                        "--ad-latency", "1.5", "--ad-ecpm", "12.5", "--frame-times", "/tmp/f.csv"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.ScriptFile, "run.script");
    EXPECT_EQ(options.DataDir, "/tmp/d");
    EXPECT_EQ(options.Seed, 42u);
    EXPECT_TRUE(options.Log);
    EXPECT_EQ(options.Width, 540);
    EXPECT_EQ(options.Height, 960);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(options.SafeArea.has_value());
    // The argument puts the area 40 below the top of a 960 high window. Measured from the bottom
    // that is 960 - 40 - 900 = 20, which becomes the second number of the Rect.
    EXPECT_EQ(*options.SafeArea, (Rect{0, 20, 540, 900})) << "given from the top, kept from the lower left";
    EXPECT_EQ(options.AlbumDir, "/tmp/a");
    // "house" reads as true and "off", at the end of this test, as false.
    EXPECT_EQ(options.Ads, true);
    ASSERT_TRUE(options.AdFill.has_value());
    EXPECT_DOUBLE_EQ(*options.AdFill, 0.25);
    EXPECT_DOUBLE_EQ(options.AdLatency, 1.5);
    EXPECT_DOUBLE_EQ(options.AdEcpm, 12.5);
    EXPECT_EQ(options.FrameTimesFile, "/tmp/f.csv");
    EXPECT_FALSE(options.Help);
    EXPECT_EQ(ParseOk({"--ads", "off"}).Ads, false);
}

TEST(CommandLineTest, ReadsTheReminderOptions) {
    const AppOptions options = ParseOk({"--post-reminder", "12", "--from-notification", "--now", "2026-03-07T16:05"});
    EXPECT_EQ(options.PostReminderId, 12);
    EXPECT_TRUE(options.FromNotification);
    ASSERT_TRUE(options.Now.has_value());
    EXPECT_EQ(options.Now->Day, 7);
    EXPECT_EQ(options.Now->Hour, 16);
    EXPECT_EQ(options.Now->Minute, 5);
    // The weekday is not in the argument, so it has to be worked out from the date: 7 March 2026
    // is a Saturday, 6 when Sunday counts as 0.
    EXPECT_EQ(options.Now->DayOfWeek, 6);
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
    const AppOptions options = ParseOk({});
    EXPECT_FALSE(options.Headless);
    EXPECT_EQ(options.Width, 540) << "a window that fits a laptop screen";
    EXPECT_EQ(options.Height, 960);
    // The script is given because --headless without one is an error. No --size is given, so the
    // larger default comes from --headless alone.
    const AppOptions headless = ParseOk({"--headless", "--script", "-"});
    EXPECT_EQ(headless.Width, 1080) << "headless runs lay out at the reference size";
    EXPECT_EQ(headless.Height, 1920);
    EXPECT_FALSE(options.SafeArea.has_value());
    EXPECT_FALSE(options.Seed.has_value());
    EXPECT_FALSE(options.KvGetKey.has_value());
    EXPECT_EQ(ParseOk({"--kv-get", "GAME_DATA"}).KvGetKey, "GAME_DATA");
    EXPECT_TRUE(ParseOk({"--help"}).Help);
    // Options before the word import are read as usual; the plain words after it are the files,
    // and a name with a space stays one file.
    const AppOptions importing = ParseOk({"--data-dir", "/tmp/d", "import", "page.png", "my drawing.svg"});
    EXPECT_EQ(importing.DataDir, "/tmp/d");
    EXPECT_EQ(importing.ImportFiles, (std::vector<std::string>{"page.png", "my drawing.svg"}));
    EXPECT_FALSE(importing.ImportPhotos);
    EXPECT_FALSE(importing.ImportJoinSmallest);
    EXPECT_EQ(importing.ImportDetail, 1);
    // Options may stand between the files. --photo takes no value, so cat.jpg remains a file,
    // while --detail uses up the word "high"; the two files keep their order.
    const AppOptions photos = ParseOk({"import", "--photo", "cat.jpg", "--detail", "high", "--join-smallest", "dog.jpg"});
    EXPECT_EQ(photos.ImportFiles, (std::vector<std::string>{"cat.jpg", "dog.jpg"}));
    EXPECT_TRUE(photos.ImportPhotos);
    EXPECT_TRUE(photos.ImportJoinSmallest);
    EXPECT_EQ(photos.ImportDetail, 2);
}

// One refused command line and a piece of text that its error message has to contain.
struct BadCase {
    std::vector<std::string> arguments;
    std::string mentioned;  // the message must name this
};

TEST(CommandLineTest, MistakesSayWhichArgumentAndWhy) {
    // Some entries sit right at a limit: "0x100" is a width of zero, a 200 wide area does not fit
    // a 100 wide screen, and 1921 is one more than the headless default height of 1920. 2026 is no
    // leap year, so 29 February is refused. An option name following --kv-get or --data-dir is not
    // taken as its value.
    const BadCase cases[] = {
        {{"--fullscreen"}, "\"--fullscreen\""},
        {{"import"}, "import needs at least one PNG, JPEG or SVG file"},
        {{"import", "--photo"}, "import needs at least one PNG, JPEG or SVG file"},
        {{"import", "--detail", "huge", "cat.jpg"}, "import --detail expects low, medium or high"},
        {{"import", "cat.jpg", "--detail"}, "import --detail expects low, medium or high"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir expects a folder, not an empty text"},
        {{"--album-dir", ""}, "--album-dir expects a folder, not an empty text"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12abc"}, "\"12abc\""},
        {{"--size", "1080"}, "WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "100x"}, "--size"},
        {{"--size", "x100"}, "--size"},
        {{"--safe-area", "0,0,100"}, "X,Y,WIDTH,HEIGHT"},
        {{"--safe-area", "0,0,-5,100"}, "--safe-area"},
        {{"--safe-area", "0,0,nan,100"}, "--safe-area"},
        {{"--size", "100x100", "--safe-area", "0,0,200,100"}, "inside the screen"},
        {{"--headless", "--safe-area", "0,0,1080,1921"}, "inside the screen (1080x1920)"},
        {{"--script", "a.script"}, "--headless"},
        {{"--headless"}, "--script FILE"},
        {{"--kv-get", "--data-dir", "/tmp/d"}, "--kv-get needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--frame-times", "frames.csv"}, "--headless"},
        {{"--post-reminder", "0"}, "--post-reminder"},
        {{"--post-reminder", "7x"}, "\"7x\""},
        {{"--now", "2026-02-29T10:00"}, "YYYY-MM-DDTHH:MM"},
        {{"--now", "2026-03-07 10:00"}, "--now"},
        {{"--ads", "on"}, "house or off"},
        {{"--ad-fill", "1.5"}, "--ad-fill"},
        {{"--ad-fill", "-0.1"}, "--ad-fill"},
        {{"--ad-latency", "soon"}, "--ad-latency"},
        {{"--ad-ecpm", "inf"}, "--ad-ecpm"},
    };
    for (const auto& c : cases) {
        const auto parsed = CommandLine::Parse(c.arguments);
        const auto* error = std::get_if<CommandLine::Error>(&parsed);
        // Stops at the first case that parses, because the error is dereferenced next. The label
        // is the first argument, so no case may have an empty list.
        ASSERT_NE(error, nullptr) << c.arguments.front();
        EXPECT_NE(error->Message.find(c.mentioned), std::string::npos) << error->Message;
    }
}

TEST(CommandLineTest, OnlineServicesAndTheEventListing) {
    // An empty address is a valid value here, unlike the empty folder of --data-dir, and it must
    // stay distinguishable from an option that was not given. The region is typed in lower case
    // and kept in upper case.
    const AppOptions online = ParseOk({"--remote-config-url", "", "--analytics-url", "https://c.example.org",
                                       "--analytics-key", "phc_1", "--consent-region", "de"});
    EXPECT_EQ(online.RemoteConfigUrl, "") << "given empty: no remote configuration, whatever the build says";
    EXPECT_EQ(online.AnalyticsUrl, "https://c.example.org");
    EXPECT_EQ(online.AnalyticsKey, "phc_1");
    EXPECT_EQ(online.ConsentRegion, "DE");
    const AppOptions defaults = ParseOk({});
    EXPECT_FALSE(defaults.RemoteConfigUrl.has_value()) << "not given: the build's setting";
    EXPECT_FALSE(defaults.EventsCount.has_value());
    // The count after --events is optional. The default stands in when the option comes last, and
    // 5 is taken when a number follows; either way --data-dir is still read as its own option.
    EXPECT_EQ(ParseOk({"--events"}).EventsCount, CommandLine::kDefaultEventCount);
    EXPECT_EQ(ParseOk({"--events", "5", "--data-dir", "/tmp/d"}).EventsCount, 5);
    const AppOptions last = ParseOk({"--data-dir", "/tmp/d", "--events"});
    EXPECT_EQ(last.EventsCount, CommandLine::kDefaultEventCount);
    EXPECT_EQ(last.DataDir, "/tmp/d");
    // Only the first list spells out its type, which is enough for the others to convert. Each
    // needs two words, because the failure text prints bad[1].
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--events", "0"}, {"--consent-region", "DEU"}, {"--consent-region", "1A"}}) {
        const auto parsed = CommandLine::Parse(bad);
        EXPECT_TRUE(std::holds_alternative<CommandLine::Error>(parsed)) << bad[0] << " " << bad[1];
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--headless", "--script", "--data-dir", "--kv-get", "--seed", "--log", "--size",
                               "--safe-area", "--album-dir", "--now", "--from-notification", "--post-reminder",
                               "--ads", "--ad-fill", "--ad-latency", "--ad-ecpm", "--events", "--remote-config-url",
                               "--analytics-url", "--analytics-key", "--consent-region", "--frame-times",
                               "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The usage text has to explain the controls of the window too, not only the options.
    for (const char* control : {"Ctrl+Z", "Esc", "Ctrl + mouse wheel", "drag", "click or tap", "top-left"})
        EXPECT_NE(usage.find(control), std::string::npos) << control;
}

}  // namespace
}  // namespace hueleaf
