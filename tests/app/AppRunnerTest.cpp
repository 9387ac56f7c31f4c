/*
 * Drives the program's command-line modes in-process through AppRunner::Run and checks the exit
 * status, both output streams and what is left on disk. Each test fills an AppOptions by hand, so
 * the parsing of arguments plays no part. Stored data is prepared or inspected by opening the same
 * SQLite store or event queue directly, before or after the run. The headless tests write small
 * scripts and let the run play them.
 */
#include "app/AppRunner.h"

#include <gtest/gtest.h>

#include <cstring>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sstream>
#include <thread>

#include "app/CommandLine.h"
#include "game/data/DataManager.h"
#include "game/data/PictureRecovery.h"
#include "platform/system/EventQueue.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/game/linework/LineArtFixtures.h"

namespace hueleaf {
namespace {

class AppRunnerTest : public ::testing::Test {
protected:
    // The folder is cleared but not created: tests that need it make it themselves, and others
    // rely on its absence.
    void SetUp() override {
        // The process id too: the same test may run at once from another build on the machine.
        folder = std::filesystem::temp_directory_path() /
                 ("hueleaf-apprunner-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Clears both streams first, so the checks after a run see that run's output alone, even when
    // a test runs several times.
    int Run(const AppOptions& options) {
        out.str("");
        errors.str("");
        return AppRunner::Run(options, out, errors);
    }
    AppOptions KvGet(const std::string& key) const {
        AppOptions options;
        options.DataDir = folder.string();
        options.KvGetKey = key;
        return options;
    }
    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(AppRunnerTest, ImportPrintsEachPicturesIdAndRegionsAndSaysWhichFileWasRefused) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ring.png", std::ios::binary)
        << testing::LineArtFixtures::Png(300, 300, testing::LineArtFixtures::Ring(150, 150, 100, 4, {2}));
    std::ofstream(folder / "notes.txt") << "not a picture";
    AppOptions options;
    options.DataDir = (folder / "data").string();
    // The bad file stands between two good ones, to show that a refusal does not end the import.
    // The ring is given twice and becomes two pictures, 1000000 and 1000001, so the refused file
    // uses up no id.
    options.ImportFiles = {(folder / "ring.png").string(), (folder / "notes.txt").string(), (folder / "ring.png").string()};
    // One refused file is enough for status 1, though the other two were imported.
    EXPECT_EQ(Run(options), 1);
    EXPECT_EQ(out.str(), (folder / "ring.png").string() + ": picture 1000000, 2 regions\n" + (folder / "ring.png").string() +
                             ": picture 1000001, 2 regions\n");
    EXPECT_EQ(errors.str(), "hueleaf: " + (folder / "notes.txt").string() +
                                ": not an image this game can read: choose a PNG, JPEG or SVG file\n");
}

TEST_F(AppRunnerTest, APhotoIsRefusedAsADrawingAndImportedWithPhoto) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path photo = folder / "photo.png";
    std::ofstream(photo, std::ios::binary)
        << testing::LineArtFixtures::Png(800, 600, testing::LineArtFixtures::PhotoLike(4, 8));
    AppOptions options;
    options.DataDir = (folder / "data").string();
    options.ImportFiles = {photo.string()};
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(errors.str().find("looks like a photo"), std::string::npos) << errors.str();
    EXPECT_TRUE(out.str().empty());
    // The second run uses the same data folder and still gets id 1000000, so the refused attempt
    // stored no picture under it.
    options.ImportPhotos = true;
    options.ImportDetail = 0;
    EXPECT_EQ(Run(options), 0) << errors.str();
    // rfind with position 0 matches at the start only; the region count after the id is left open.
    EXPECT_EQ(out.str().rfind(photo.string() + ": picture 1000000, ", 0), 0u) << out.str();
}

TEST_F(AppRunnerTest, KvGetPrintsStoredTextsAndNumbers) {
    std::filesystem::create_directories(folder);
    {
        // The block ends the store's life before the first run opens the same file.
        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(folder));
        store.SetString("GAME_DATA", "{\"IsMusicOn\":true}");
        store.SetInt("done_ads", 4);
    }
    EXPECT_EQ(Run(KvGet("GAME_DATA")), 0);
    EXPECT_EQ(out.str(), "{\"IsMusicOn\":true}\n");
    // The number was stored with SetInt, and the query prints it as plain text.
    EXPECT_EQ(Run(KvGet("done_ads")), 0);
    EXPECT_EQ(out.str(), "4\n");
    EXPECT_EQ(Run(KvGet("NoAds")), 1);
    EXPECT_NE(errors.str().find("no value stored under \"NoAds\""), std::string::npos) << errors.str();
    EXPECT_TRUE(out.str().empty());
}

TEST_F(AppRunnerTest, KvGetOnAFolderWithoutSavedDataCreatesNothing) {
    EXPECT_EQ(Run(KvGet("GAME_DATA")), 1);
    EXPECT_NE(errors.str().find("no saved data"), std::string::npos) << errors.str();
    // SetUp removed the folder, so if it exists now, the query made it.
    EXPECT_FALSE(std::filesystem::exists(folder)) << "a query leaves no trace";
}

TEST_F(AppRunnerTest, EventsPrintsTheLatestRecordedEventsAsJsonLines) {
    AppOptions options;
    options.DataDir = folder.string();
    options.EventsCount = 2;
    EXPECT_EQ(Run(options), 1) << "nothing recorded yet";
    EXPECT_FALSE(std::filesystem::exists(EventQueue::FileIn(folder))) << "a question creates no queue";
    {
        EventQueue queue(EventQueue::FileIn(folder));
        // Three events are recorded and two asked for: the first is left out, and the other two
        // print oldest first, picture_save before picture_2.
        queue.Append("picture_select", {{"name", "picture_1"}});
        queue.Append("picture_save", nlohmann::ordered_json{{"name", "picture_1"}, {"time_spent", 2.5}});
        queue.Append("picture_select", {{"name", "picture_2"}});
    }
    EXPECT_EQ(Run(options), 0) << errors.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> printed;
    // Each line must be a complete JSON document, since parse throws on anything else and fails
    // the test.
    for (std::string line; std::getline(lines, line);) printed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0]["event"], "picture_save");
    EXPECT_EQ(printed[0]["properties"]["time_spent"], 2.5);
    EXPECT_EQ(printed[1]["properties"]["name"], "picture_2");
    EXPECT_EQ(printed[1]["uploaded"], false);
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(printed[1]["uuid"].get<std::string>().size(), 36u);
}

TEST_F(AppRunnerTest, HelpPrintsTheUsage) {
    AppOptions options;
    options.Help = true;
    EXPECT_EQ(Run(options), 0);
    // Compared with Usage() itself, so rewording the help does not break this test.
    EXPECT_EQ(out.str(), CommandLine::Usage());
}

TEST_F(AppRunnerTest, HeadlessRunReportsAMissingScript) {
    AppOptions options;
    options.Headless = true;
    options.ScriptFile = (folder / "absent.script").string();
    options.DataDir = folder.string();
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(errors.str().find("cannot read the script"), std::string::npos) << errors.str();
}

// SIGTERM (or SIGHUP, the terminal closed) in the middle of a long wait, right after a layer was
// painted: the run ends as a window's close would, the paint stored, the exit status naming the
// signal.
TEST_F(AppRunnerTest, AStopSignalClosesAHeadlessRunMidPictureWithThePaintStored) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        // Each signal needs a fresh folder: a painted.json left from the first round would make
        // the stopper fire at once, before the second run has its handler in place.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto ready = folder / "painted.json";
        // The dump comes after the paint and so serves as the stopper's cue. The long advance
        // keeps the run busy when the signal lands, and the kv-set behind it would leave a trace
        // if the script went on.
        std::ofstream(folder / "run.script") << "advance 7\nframes 1\ntap FirstOpenView/StarterCell[0]\nadvance 1.2\n"
                                                "tap GameplayController/ShadeRow/VariantColorButton[4]\ntap-layer 3\n"
                                                "dump " << ready.string() << "\nadvance 3600\nkv-set AfterWait 1\n";
        AppOptions options;
        options.Headless = true;
        options.ScriptFile = (folder / "run.script").string();
        options.DataDir = (folder / "data").string();
        options.ConsentRegion = "US";  // no consent form over the lobby, wherever the test runs
        options.Width = 1080;
        options.Height = 1920;
        // The signal is sent only once the run has painted, so its handler is in place.
        std::atomic<bool> finished = false;
        // Run blocks this thread, so another one watches for the dump. `finished` lets it leave
        // when the run ends without painting; otherwise join would wait forever.
        std::thread stopper([&] {
            while (!finished && !std::filesystem::exists(ready))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Checked again because a signal sent after the run, with its handlers gone, could end
            // the whole test process.
            if (!finished) kill(getpid(), signal);
        });
        errors.str("");
        const int status = Run(options);
        finished = true;
        stopper.join();
        // The shell's convention for a death by signal: SIGTERM is 15, giving 143, and SIGHUP is
        // 1, giving 129.
        EXPECT_EQ(status, 128 + signal) << errors.str();
        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(folder / "data"));
        // ID 3 is the layer the script tapped.
        EXPECT_NE(store.GetString(DataManager::DATA_KEY, "").find(R"({"ID":3,"Color":"DE221B","ColorType":0,"OverlayType":0})"),
                  std::string::npos);
        EXPECT_FALSE(store.HasKey("AfterWait")) << "the script stopped at the signal";
        EXPECT_FALSE(store.HasKey(PictureRecovery::kKey)) << "a clean end leaves nothing to recover";
    }
}

TEST_F(AppRunnerTest, HeadlessRunWritesTheWallTimeOfEachScriptedFrame) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "run.script";
    std::ofstream(script) << "frames 3\nframes 2\n";
    AppOptions options;
    options.Headless = true;
    options.ScriptFile = script.string();
    options.DataDir = (folder / "data").string();
    options.FrameTimesFile = (folder / "frames.csv").string();
    options.Width = 108;
    options.Height = 192;
    ASSERT_EQ(Run(options), 0) << errors.str();
    std::ifstream csv(options.FrameTimesFile);
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    EXPECT_EQ(line, "frame,wall_ms");
    std::vector<std::string> rows;
    while (std::getline(csv, line)) rows.push_back(line);
    // The script's 3 and 2 frames add up to 5 rows.
    ASSERT_EQ(rows.size(), 5u) << "one row per frame the script ran";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Numbering starts at 1 and runs on across script commands, so the first frame of the
        // second command is row 4.
        const std::string prefix = std::to_string(i + 1) + ",";
        ASSERT_EQ(rows[i].rfind(prefix, 0), 0u) << rows[i];
        // Only the sign is checked, as the time itself depends on the machine; stod throws if the
        // field is not a number.
        EXPECT_GE(std::stod(rows[i].substr(prefix.size())), 0.0) << rows[i];
    }
}

TEST_F(AppRunnerTest, HeadlessRunReportsAFrameTimesFileItCannotWrite) {
    AppOptions options;
    options.Headless = true;
    options.ScriptFile = "-";
    options.DataDir = folder.string();
    // The missing parent folder makes opening the file fail whatever rights the test runs with.
    options.FrameTimesFile = (folder / "no-such-folder" / "frames.csv").string();
    options.Width = 108;
    options.Height = 192;
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(errors.str().find("cannot write the frame times"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace hueleaf
