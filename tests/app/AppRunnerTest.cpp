#include "app/AppRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace hueleaf {
namespace {

class AppRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("hueleaf-apprunner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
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

TEST_F(AppRunnerTest, KvGetPrintsStoredTextsAndNumbers) {
    std::filesystem::create_directories(folder);
    {
        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(folder));
        store.SetString("GAME_DATA", "{\"IsMusicOn\":true}");
        store.SetInt("done_ads", 4);
    }
    EXPECT_EQ(Run(KvGet("GAME_DATA")), 0);
    EXPECT_EQ(out.str(), "{\"IsMusicOn\":true}\n");
    EXPECT_EQ(Run(KvGet("done_ads")), 0);
    EXPECT_EQ(out.str(), "4\n");
    EXPECT_EQ(Run(KvGet("NoAds")), 1);
    EXPECT_NE(errors.str().find("no value stored under \"NoAds\""), std::string::npos) << errors.str();
    EXPECT_TRUE(out.str().empty());
}

TEST_F(AppRunnerTest, KvGetOnAFolderWithoutSavedDataCreatesNothing) {
    EXPECT_EQ(Run(KvGet("GAME_DATA")), 1);
    EXPECT_NE(errors.str().find("no saved data"), std::string::npos) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "a query leaves no trace";
}

TEST_F(AppRunnerTest, HelpPrintsTheUsage) {
    AppOptions options;
    options.Help = true;
    EXPECT_EQ(Run(options), 0);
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
    ASSERT_EQ(rows.size(), 5u) << "one row per frame the script ran";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string prefix = std::to_string(i + 1) + ",";
        ASSERT_EQ(rows[i].rfind(prefix, 0), 0u) << rows[i];
        EXPECT_GE(std::stod(rows[i].substr(prefix.size())), 0.0) << rows[i];
    }
}

TEST_F(AppRunnerTest, HeadlessRunReportsAFrameTimesFileItCannotWrite) {
    AppOptions options;
    options.Headless = true;
    options.ScriptFile = "-";
    options.DataDir = folder.string();
    options.FrameTimesFile = (folder / "no-such-folder" / "frames.csv").string();
    options.Width = 108;
    options.Height = 192;
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(errors.str().find("cannot write the frame times"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace hueleaf
