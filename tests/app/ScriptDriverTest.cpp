/*
 * Runs short scripts through the driver and checks what they leave behind: frames run, clicks,
 * stored values, dumps and error text. The engine, the store and the click count carry over from
 * one Run to the next inside a test, so the expected numbers are running totals and the order of
 * the runs matters. Line numbers in the reports start again at 1 with each Run.
 */
#include "app/ScriptDriver.h"

#include <filesystem>
#include <fstream>

#include "tests/app/DriverFixture.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using ScriptDriverTest = testing::DriverFixture;

// The first script leaves the count at 61. Five frames and an advance of 0, which runs none, make
// 66; 0.01 seconds is rounded up to one frame: 67.
TEST_F(ScriptDriverTest, TimeCommandsRunWholeFramesOfTheFixedStep) {
    ASSERT_TRUE(Run("advance 1\n")) << errors.str();
    EXPECT_EQ(engine.frameCount, 61);
    ASSERT_TRUE(Run("frames 5\nadvance 0\n")) << errors.str();
    EXPECT_EQ(engine.frameCount, 66);
    ASSERT_TRUE(Run("advance 0.01\n")) << errors.str();
    EXPECT_EQ(engine.frameCount, 67) << "a part of a frame still runs the frame";
}

struct BadLineCase {
    const char* script;
    const char* message;  // what the report must say, line number included
};

TEST_F(ScriptDriverTest, BadCommandsNameTheLineAndWhatWasWrong) {
    const BadLineCase cases[] = {
        {"advance -1\n", "test.script:1: advance: expects one number of seconds"},
        {"advance soon\n", "test.script:1: advance: expects"},
        {"frames 1.5\n", "test.script:1: frames: expects one whole number"},
        {"# setup\n\nfly away\n", "test.script:3: fly: unknown command"},
        {"press 10\n", "test.script:1: press: expects X Y [POINTER]"},
        {"release 1 2 99\n", "test.script:1: release: expects X Y [POINTER]"},
        {"network satellite\n", "test.script:1: network: expects none, wifi or carrier"},
        {"kv-set ONLYKEY\n", "test.script:1: kv-set: expects KEY VALUE"},
        {"expect /scene\n", "test.script:1: expect: expects POINTER VALUE"},
        {"expect /scene Main\n", "the expected value is not JSON"},
        {"tap\n", "test.script:1: tap: expects the path"},
        {"close now\n", "test.script:1: close: expects nothing after it"},
        // A stored key that is not UTF-8 is shown, not a reason to stop the driver.
        {"kv-set K\xff 1\nexpect /store 5\n", "test.script:2: expect: /store: expected 5, got {\"K\\\\xFF\":1}"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.script)) << c.script;
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.script << " reported: " << errors.str();
    }
}

TEST_F(ScriptDriverTest, FirstFailureStopsTheRun) {
    EXPECT_FALSE(Run("frames 1\nexpect /scene \"Elsewhere\"\nframes 10\n"));
    EXPECT_EQ(engine.frameCount, 1);
    EXPECT_NE(errors.str().find("test.script:2: expect: /scene: expected \"Elsewhere\", got \"Main\""),
              std::string::npos)
        << errors.str();
}

// Counts how often the app told it that it quits.
class QuitProbe : public Component {
    HUELEAF_COMPONENT(QuitProbe)
public:
    int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

TEST_F(ScriptDriverTest, CloseAndAStopRequestEndTheRunAsTheWindowWouldButTheScriptsEndDoesNot) {
    QuitProbe* probe = GameObject::Create("Probe")->AddComponent<QuitProbe>();
    ASSERT_TRUE(Run("frames 2\n")) << errors.str();
    EXPECT_EQ(probe->quits, 0) << "the end of a script leaves the game running";

    // Run still succeeds, because a close is an ordinary end. The frame count stays at the 2 of
    // the first script: the ten frames and the kv-set are dropped.
    ASSERT_TRUE(Run("close\nframes 10\nkv-set After 1\n")) << errors.str();
    EXPECT_EQ(probe->quits, 1);
    EXPECT_EQ(engine.frameCount, 2) << "nothing runs after a close";
    EXPECT_FALSE(services.Store().HasKey("After"));
}

TEST_F(ScriptDriverTest, AStopRequestClosesTheRunEvenInsideALongWait) {
    QuitProbe* probe = GameObject::Create("Probe")->AddComponent<QuitProbe>();
    // True from frame 3 on. The wait asks for 600 seconds, so stopping at exactly 3 frames shows
    // that the request is asked between frames, not only between commands.
    driver.SetStopRequest([this] { return engine.frameCount >= 3; });
    ASSERT_TRUE(Run("advance 600\nkv-set After 1\n")) << errors.str();
    EXPECT_TRUE(driver.IsClosed());
    EXPECT_EQ(probe->quits, 1);
    EXPECT_EQ(engine.frameCount, 3);
    EXPECT_FALSE(services.Store().HasKey("After"));
}

TEST_F(ScriptDriverTest, CommentsAndBlankLinesAreSkippedButHashInsideAWordStays) {
    // The # of the colour begins a word and is kept, while the one standing alone starts a note.
    // The stored value ends without the space before that note.
    ASSERT_TRUE(Run("# a comment\n   \nkv-set Colour #FF0000 # trailing note\n")) << errors.str();
    EXPECT_EQ(services.Store().GetString("Colour", ""), "#FF0000");
}

TEST_F(ScriptDriverTest, TapClicksThroughRealHitTesting) {
    ASSERT_TRUE(Run("tap Canvas/Ok\n")) << errors.str();
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(Run("tap **/Ok\n")) << errors.str();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptDriverTest, TapRefusesWhatAPlayerCouldNotTap) {
    // These buttons set up the reasons to refuse a tap: two share a path, one is inactive, one is
    // off the screen, one lies over Ok. An inactive object is still found, so its message differs
    // from a missing one's.
    GameObject* canvas = engine.Scenes().ActiveScene()->FindRoot("Canvas");
    AddButton("Twin", canvas, 600, 300);
    AddButton("Twin", canvas, 600, 600);
    AddButton("Hidden", canvas, 600, 900)->GetGameObject()->SetActive(false);
    AddButton("Away", canvas, 2000, 300);
    AddButton("Cover", canvas, 150, 320);  // drawn after Ok, over its centre
    const BadLineCase cases[] = {
        {"tap Canvas/Nobody\n", "no object at \"Canvas/Nobody\""},
        {"tap Canvas/Twin\n", "names 2 active objects"},
        {"tap Canvas/Hidden\n", "\"Canvas/Hidden\" is not active"},
        {"tap Canvas/Away\n", "is not visible on screen"},
        {"tap Canvas/Ok\n", "is covered by \"Canvas/Cover\""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.script)) << c.script;
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.script << " reported: " << errors.str();
    }
    EXPECT_EQ(clicks, 0);
    // The index counts from 0, so this names the second Twin and the path is no longer ambiguous.
    EXPECT_TRUE(Run("tap Canvas/Twin[1]\n")) << errors.str();
}

TEST_F(ScriptDriverTest, PointerCommandsUseReferencePixelsFromTheTopLeft) {
    // Inside the button (100..300, 300..400 from the top left): a click.
    ASSERT_TRUE(Run("press 150 350\nrelease 150 350\n")) << errors.str();
    EXPECT_EQ(clicks, 1);
    // Mirrored vertically it would be at 1920 - 350: nothing there.
    ASSERT_TRUE(Run("press 150 1570\nrelease 150 1570\n")) << errors.str();
    EXPECT_EQ(clicks, 1);
    // A press that drags away is no click.
    ASSERT_TRUE(Run("press 150 350 1\ndrag 150 700 1\nrelease 150 700 1\n")) << errors.str();
    // The release at y 700 is below the button, which ends at 400. Pointer 1 on all three lines
    // keeps them one gesture.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptDriverTest, StoreAndNetworkCommands) {
    // The value is the rest of the line, so Hue leaf keeps its space. A bare 3 is stored as a
    // number, a quoted 42 as text without its quotes.
    ASSERT_TRUE(Run("kv-set done_ads 3\nkv-set Name Hue leaf\nkv-set Code \"42\"\nkv-set Gone 1\nkv-del Gone\n"))
        << errors.str();
    EXPECT_EQ(services.Store().GetInt("done_ads", 0), 3);
    EXPECT_EQ(services.Store().GetString("Name", ""), "Hue leaf");
    EXPECT_EQ(services.Store().GetString("Code", ""), "42") << "quotes keep a number a text";
    EXPECT_FALSE(services.Store().HasKey("Gone"));

    const std::pair<const char*, NetworkReachability> networks[] = {
        {"none", NetworkReachability::NotReachable},
        {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& [word, reachability] : networks) {
        ASSERT_TRUE(Run(std::string("network ") + word + "\n")) << errors.str();
        EXPECT_EQ(services.DeviceInfo().InternetReachability(), reachability) << word;
    }
}

TEST_F(ScriptDriverTest, ExpectationsReadTheCurrentDump) {
    EXPECT_TRUE(Run("kv-set Rate 1\nexpect /store/Rate 1\nexpect-contains /store Rate\n")) << errors.str();
    // The brackets keep the slash of an object path from splitting the pointer.
    EXPECT_TRUE(Run("expect /objects/[Canvas/Ok]/components/Button/interactable true\n")) << errors.str();
    EXPECT_FALSE(Run("expect-contains /scene Lobby\n"));
    EXPECT_NE(errors.str().find("/scene: expected to contain \"Lobby\", got \"Main\""), std::string::npos)
        << errors.str();
    // The button is 200 by 100, so only the height is wrong. The report prints the expected list
    // without the script's spaces, because it was parsed first.
    EXPECT_FALSE(Run("expect /objects/[Canvas/Ok]/rect [100, 300, 200, 101]\n"));
    EXPECT_NE(errors.str().find("expected [100,300,200,101], got [100"), std::string::npos) << errors.str();
}

TEST_F(ScriptDriverTest, DumpWritesTheStateToAFile) {
    const hueleaf::testing::TempFolder folder;
    const auto file = folder / "dump.json";
    ASSERT_TRUE(Run("frames 2\ndump " + file.string() + "\n")) << errors.str();
    std::ifstream in(file);
    const auto dump = nlohmann::ordered_json::parse(in);
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_EQ(dump["frame"], 2);
    std::filesystem::remove(file);
    // A stored value that is not UTF-8 is dumped escaped, on this run and every later one.
    ASSERT_TRUE(Run("kv-set Broken a\xFF" "b\ndump " + file.string() + "\n")) << errors.str();
    // The literal above is split before b, a hex digit that would otherwise be read into the
    // escape. The dump holds the characters \xFF in place of the byte.
    std::ifstream damaged(file);
    EXPECT_EQ(nlohmann::ordered_json::parse(damaged)["store"]["Broken"], "a\\xFFb");
    EXPECT_TRUE(Run("expect /store/Broken \"a\\\\xFFb\"\n")) << errors.str();
    std::filesystem::remove(file);
    EXPECT_FALSE(Run("dump /no/such/folder/x.json\n"));
    EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
}

TEST_F(ScriptDriverTest, LaterFeaturesAddTheirOwnCommands) {
    int seen = 0;
    // A handler returns an empty text for success, or a reason, which the driver reports after the
    // script, line and command. The command itself is word 0, so the argument is word 1. The
    // handler holds seen by reference and must not run after this test body.
    driver.AddCommand("tap-layer", [&](const ScriptDriver::Line& line) -> std::string {
        seen = std::stoi(line.words.at(1));
        return line.rest == "7" ? "" : "no such layer";
    });
    EXPECT_TRUE(Run("tap-layer 7\n")) << errors.str();
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(Run("tap-layer 8\n"));
    EXPECT_NE(errors.str().find("test.script:1: tap-layer: no such layer"), std::string::npos);
}

}  // namespace
}  // namespace hueleaf
