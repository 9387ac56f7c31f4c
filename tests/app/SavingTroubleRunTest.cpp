// Whole runs of the game program on a disk of its own that fills up or turns read-only: the
// player is told while saving fails, the notice goes once a save succeeds, and nothing stored is
// lost or shown as lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/DrivenGame.h"
#include "tests/platform/ScratchDisk.h"

namespace hueleaf {
namespace {

using testing::DrivenGame;
using testing::ScratchDisk;

constexpr const char* kNotice = "/objects/[SaveTroubleNotice]/components/SaveTroubleNotice/showing";
constexpr const char* kOpenFirstPicture =
    "advance 7\nframes 1\ntap FirstOpenView/StarterCell[0]\nadvance 1.2\nexpect /scene \"Gameplay\"\n"
    "tap GameplayController/ShadeRow/VariantColorButton[4]\n";
constexpr const char* kBack = "tap GameplayController/TopBar/BackButton\nadvance 2\nexpect /scene \"Lobby\"\n";

class SavingTroubleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here (root only)";
    }
    // Sends the lines and waits for the run to answer after them; the game's errors when it does not.
    ::testing::AssertionResult Step(DrivenGame& game, const std::string& lines) {
        game.Send(lines + "echo done\n");
        if (game.Answer(std::chrono::seconds(60)) == "done") return ::testing::AssertionSuccess();
        std::ostringstream said;
        said << std::ifstream(errors).rdbuf();
        const std::string text = said.str();
        return ::testing::AssertionFailure() << "the run stopped:\n" << text.substr(text.size() - std::min<std::size_t>(text.size(), 1500));
    }
    static std::string Showing(bool showing) {
        return std::string("expect ") + kNotice + (showing ? " true\n" : " false\n");
    }

    ScratchDisk disk{16 * 1024 * 1024};
    std::filesystem::path data = disk.Path() / "data";
    std::filesystem::path errors = disk.Path().parent_path() / (disk.Path().filename().string() + ".errors");
};

TEST_F(SavingTroubleRunTest, ADiskFullDuringPlayIsToldUntilASaveSucceedsAndNothingIsLost) {
    {
        DrivenGame game(data, {}, errors);
        ASSERT_TRUE(Step(game, std::string(kOpenFirstPicture) + Showing(false) + "tap-layer 3\n"));
        disk.Fill();
        // Three rounds of paint and back on the full disk: each save fails, and the band says so.
        for (const int layer : {5, 7, 9}) {
            ASSERT_TRUE(Step(game, std::string(kBack) + Showing(true) + "tap FirstOpenView/StarterCell[0]\nadvance 1.2\n"
                                   "expect /scene \"Gameplay\"\n"
                                   "tap GameplayController/ShadeRow/VariantColorButton[4]\ntap-layer " + std::to_string(layer) + "\n"));
        }
        disk.Free();
        ASSERT_TRUE(Step(game, std::string(kBack) + Showing(false) +
                                   R"(expect-contains /store/GAME_DATA {"ID":9,"Color":"DE221B","ColorType":0,"OverlayType":0})" "\n"));
        game.Send("close\n");
    }
    std::ifstream said(errors);
    std::ostringstream text;
    text << said.rdbuf();
    EXPECT_NE(text.str().find("database or disk is full"), std::string::npos) << "the failures are in the log too";
    // Every round of the full disk is in the document the next save wrote whole.
    const testing::FinishedRun stored = testing::RunGame({"--data-dir", data.string(), "--kv-get", "GAME_DATA"});
    for (const int layer : {3, 5, 7, 9})
        EXPECT_NE(stored.Output.find("{\"ID\":" + std::to_string(layer) + ",\"Color\":\"DE221B\""), std::string::npos)
            << "layer " << layer << ": " << stored.Output.substr(0, 400);
}

// A folder that cannot be written at start (read-only, or a full disk): the saved progress is
// read and shown, not a new player's start, and the band says nothing will be kept.
TEST_F(SavingTroubleRunTest, AtStartAReadOnlyOrFullDiskShowsTheSavedProgressAndSaysSavingFails) {
    {
        DrivenGame first(data, {}, errors);
        ASSERT_TRUE(Step(first, std::string(kOpenFirstPicture) + "tap-layer 3\n" + kBack));
        first.Send("close\n");
    }
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        if (readOnly)
            ASSERT_TRUE(disk.SetReadOnly(true));
        else
            disk.Fill();
        {
            DrivenGame next(data, {}, errors);
            // The tutorial the first run finished stays finished: this is not a new player. (A
            // full disk may still let the file be opened: the first save that fails raises the band.)
            ASSERT_TRUE(Step(next, "advance 8\nframes 2\n"
                                   "expect-contains /store/GAME_DATA \"IsCompleteTutorial\":true\n"
                                   R"(expect-contains /store/GAME_DATA {"ID":3,"Color":"DE221B")" "\n"
                                   "tap FirstOpenView/StarterCell[0]\nadvance 1.2\ntap-layer 5\n" + std::string(kBack) +
                                       Showing(true)));
        }
        if (readOnly)
            ASSERT_TRUE(disk.SetReadOnly(false));
        else
            disk.Free();
    }
}

}  // namespace
}  // namespace hueleaf
