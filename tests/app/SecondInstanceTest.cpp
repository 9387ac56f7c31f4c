// One game per data folder: a second game is refused while the first runs (and starts once it has
// gone, however it ended), and the short commands keep working beside a running game.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/DataFolderLock.h"
#include "tests/app/DrivenGame.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::DrivenGame;
using testing::FinishedRun;
using testing::RunGame;

bool ExitedWith(const FinishedRun& run, int code) { return WIFEXITED(run.Status) && WEXITSTATUS(run.Status) == code; }

TEST(SecondInstanceTest, ASecondGameIsRefusedWhileTheShortCommandsRunBesideTheFirst) {
    testing::TempFolder folder;
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path script = folder / "short.script";
    std::ofstream(script) << "frames 2\n";
    const std::vector<std::string> secondGame{"--headless", "--consent-region", "US", "--data-dir", data.string(),
                                              "--script", script.string()};
    {
        DrivenGame first(data);
        first.Send("advance 8\nframes 2\necho up\n");
        ASSERT_EQ(first.Answer(std::chrono::seconds(60)), "up");

        const FinishedRun second = RunGame(secondGame);
        EXPECT_TRUE(ExitedWith(second, 1)) << second.Output;
        EXPECT_NE(second.Output.find("already running with the data folder " + data.string()), std::string::npos)
            << second.Output;

        const struct {
            const char* name;
            std::vector<std::string> arguments;
            const char* says;
        } commands[] = {
            {"--kv-get", {"--data-dir", data.string(), "--kv-get", "GAME_DATA"}, "\"PictureDatas\""},
            {"--events", {"--data-dir", data.string(), "--events", "3"}, ""},
            {"import", {"--data-dir", data.string(), "import", HUELEAF_SOURCE_DIR "/tests/fixtures/lineart/three-rings.svg"},
             "picture 1000000"},
            {"--post-reminder", {"--data-dir", data.string(), "--post-reminder", "424242"}, ""},
        };
        for (const auto& command : commands) {
            const FinishedRun run = RunGame(command.arguments);
            EXPECT_TRUE(ExitedWith(run, 0)) << command.name << ": " << run.Output;
            EXPECT_NE(run.Output.find(command.says), std::string::npos) << command.name << ": " << run.Output;
        }
        // Still the one game: it goes on, and the picture imported beside it joins its catalogue at
        // the next lobby load.
        first.Send("tap FirstOpenView/StarterCell[0]\nadvance 1.2\ntap GameplayController/TopBar/BackButton\n"
                   "advance 2\nexpect-contains /store/GAME_DATA \"ConfigID\":1000000,\necho still\n");
        EXPECT_EQ(first.Answer(std::chrono::seconds(30)), "still");
        first.Kill();
    }
    // Killed, the first game let the folder go.
    const FinishedRun next = RunGame(secondGame);
    EXPECT_TRUE(ExitedWith(next, 0)) << next.Output;
}

TEST(SecondInstanceTest, TheHolderHearsEachRequestToComeForwardOnce) {
    testing::TempFolder folder;
    DataFolderLock first(folder.Path());
    ASSERT_TRUE(first.Held());
    {
        const DataFolderLock second(folder.Path());
        EXPECT_FALSE(second.Held());
    }
    EXPECT_FALSE(first.ForwardAsked());
    DataFolderLock::AskToComeForward(folder.Path());
    EXPECT_TRUE(first.ForwardAsked());
    EXPECT_FALSE(first.ForwardAsked()) << "one request, one answer";
}

}  // namespace
}  // namespace hueleaf
