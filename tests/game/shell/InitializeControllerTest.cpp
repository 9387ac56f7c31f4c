/*
 * Runs the start-up sequence headlessly from its first scene to the lobby and checks what is
 * stored, shown and awaited on the way. Each test calls Launch, which opens the start-up scene,
 * then steps frames by hand or through RunUntilLobby. Tests that replace a start-up collaborator
 * do so after Launch, because the start-up layout connects the real ones and would overwrite an
 * earlier replacement. Stored data that start-up must find is written before Launch.
 */
#include "game/shell/InitializeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/base/StartupCollaborators.h"
#include "game/base/StartupCollaborators.h"
#include "game/base/UIManager.h"
#include "game/base/UIManager.h"
#include "game/data/DataManager.h"
#include "game/lobby/HomeView.h"
#include "game/lobby/HomeView.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/InitView.h"
#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "tests/game/shell/TestCatalogue.h"

namespace hueleaf {
namespace {

// The real start-up scene and scenes of the game, with a small catalogue and in-memory services.
class InitializeControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1080, 1920); }
    // The collaborators are reached through a static call and outlive a test. Resetting them here
    // drops callbacks that captured a test's local variables by reference, before another test can
    // run them.
    void TearDown() override { StartupCollaborators::Installed() = {}; }
    // The catalogue lists ids 3, 1, 2, so catalogue order differs from id order, and only picture
    // 1 is marked for ads.
    void Launch() {
        GameScenes::RegisterAll(engine.Scenes(), [] {
            return std::vector<std::shared_ptr<const ConfigCollection>>{
                testing::MakeCatalogue({{3}, {1, true}, {2}})};
        });
        engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
    }
    std::string ActiveName() { return engine.Scenes().ActiveScene()->GetName(); }
    // Runs frames until the lobby is active or `limit` seconds passed; calls `each` after every frame.
    void RunUntilLobby(double limit, const std::function<void()>& each = {}) {
        // The limit is a point on the engine's clock, not a duration, so a caller part-way through
        // adds it to a time already reached. Running out of time is not reported; callers check
        // the active scene themselves.
        while (ActiveName() != "Lobby" && engine.time < limit) {
            engine.Frame(Engine::kHeadlessStep);
            if (each) each();
        }
    }
    // Gives the frame of the earliest matching journal entry, or -1 when there is none.
    [[nodiscard]] long FrameOfFirst(const std::string& service, const std::string& call) {
        const auto entries = services.GetJournal().Find(service, call);
        return entries.empty() ? -1 : entries.front().Frame;
    }

    // Declared before the engine, so the services are built first and destroyed last, and are
    // still there while the engine is torn down.
    Services services;
    Engine engine;
};

TEST_F(InitializeControllerTest, FirstLaunchStoresTheMergedDocumentBeforeTheLobbyShows) {
    Launch();
    long lobbyFrame = -1;
    RunUntilLobby(10.0, [&] {
        if (lobbyFrame < 0 && ActiveName() == "Lobby") lobbyFrame = engine.frameCount;
    });
    ASSERT_EQ(ActiveName(), "Lobby");
    const long savedFrame = FrameOfFirst("store", "SetString");
    // Without this check a missing write, reported as -1, would pass the comparison below.
    ASSERT_GE(savedFrame, 0);
    // The frame count is the one at which the lobby became active. If that were 300, the first
    // write would have to fall before frame 240.
    EXPECT_LT(savedFrame, engine.frameCount - 60) << "stored during start-up, long before the lobby";

    // Parsing throws on malformed text, so this also proves the stored document is valid JSON.
    const auto document = nlohmann::json::parse(services.Store().GetString(DataManager::DATA_KEY, ""));
    ASSERT_EQ(document["PictureDatas"].size(), 3u);
    const int expectedIds[] = {3, 1, 2};
    const bool expectedUnlock[] = {true, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(document["PictureDatas"][i]["ConfigID"], expectedIds[i]) << "catalogue order";
        EXPECT_EQ(document["PictureDatas"][i]["IsUnlock"], expectedUnlock[i]) << "locked only when ad-marked";
        EXPECT_EQ(document["PictureDatas"][i]["IsComplete"], false);
    }
    engine.Frame(Engine::kHeadlessStep);  // the lobby's screens register on its first frame
    auto* lobbyScreen = UIManager::Instance()->GetView<HomeView>();
    ASSERT_NE(lobbyScreen, nullptr);
    EXPECT_TRUE(lobbyScreen->IsShowing());
    EXPECT_EQ(lobbyScreen->GetGameObject()->GetScene()->GetName(), "Lobby");
}

// The wait is set to 3 seconds, and every later moment is measured from the frame where the bar
// reads 0%.
TEST_F(InitializeControllerTest, BarFillsOverTheStartupTimeAndTheLobbyLoadBeginsAfterIt) {
    Launch();
    // After the start-up layout has connected the real managers, before the sequence reads it.
    StartupCollaborators::Installed().StartupSeconds = [] { return 3; };
    GameObject* view = engine.Scenes().ActiveScene()->FindRoot("InitView");
    ASSERT_NE(view, nullptr);
    Image* bar = view->FindChild("LoadingBar")->GetComponent<Image>();
    Text* label = view->FindChild("LoadingPercentTMP")->GetComponent<Text>();

    // The set-up steps are spread over frames: vertical sync is off after the second, and the
    // frame rate, label and music are in place after the third.
    engine.Frame(Engine::kHeadlessStep);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(Application::VSyncCount(), 0);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(Application::TargetFrameRate(), 61);
    EXPECT_EQ(label->GetText(), "        0%");
    EXPECT_EQ(services.GetJournal().Find("audio", "PlayMusic").size(), 1u);
    const double waitStart = engine.time;

    while (engine.time < waitStart + 1.5) engine.Frame(Engine::kHeadlessStep);
    // Halfway through the wait a linear fill would stand near 0.5; the bounds also leave room for
    // an eased one.
    EXPECT_GT(bar->FillAmount(), 0.3f);
    EXPECT_LT(bar->FillAmount(), 1.0f);

    while (engine.time < waitStart + 3.0 - 0.05) engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(ActiveName(), "Init");
    EXPECT_EQ(view->GetComponent<InitView>()->IsShowing(), true) << "the start-up screen stays up until the lobby";
    while (engine.time < waitStart + 3.0 + 0.1) engine.Frame(Engine::kHeadlessStep);
    // The lobby load stops every tween in the frame the wait ends, a hair before the bar's own
    // last step: it rests visually full, and the rounded number already reads 100.
    EXPECT_GT(bar->FillAmount(), 0.999f);
    EXPECT_EQ(label->GetText(), "        100%");
    EXPECT_EQ(ActiveName(), "Init") << "activation waits 0.3 s after the lobby is ready";
    // The limit is 0.6 s past the wait, which covers the 0.3 s activation delay and the frames the
    // load takes.
    RunUntilLobby(waitStart + 3.0 + 0.6);
    EXPECT_EQ(ActiveName(), "Lobby") << "lobby = wait + a few frames + 0.3 s";
}

// The replacement keeps the done action instead of calling it, so the test decides when the ad
// ends.
TEST_F(InitializeControllerTest, LobbyLoadWaitsForTheAppOpenAdsDoneAction) {
    Launch();
    // In place of the real app-open manager the start-up layout connected.
    std::function<void()> pendingDone;
    StartupCollaborators::Installed().ShowAppOpenAdIfAvailable = [&](std::function<void()> onDone) {
        pendingDone = std::move(onDone);
    };
    bool launchPhaseEnded = false;
    StartupCollaborators::Installed().EndAppOpenLaunchPhase = [&] { launchPhaseEnded = true; };
    // This runs the full 9 seconds, since the lobby cannot open while the done action is held
    // back.
    RunUntilLobby(9.0);
    ASSERT_TRUE(pendingDone) << "the ad was offered after the wait";
    EXPECT_EQ(ActiveName(), "Init");
    EXPECT_FALSE(launchPhaseEnded);
    pendingDone();
    // The launch phase ends inside the done action itself, before another frame runs.
    EXPECT_TRUE(launchPhaseEnded);
    RunUntilLobby(engine.time + 1.0);
    EXPECT_EQ(ActiveName(), "Lobby");
}

TEST_F(InitializeControllerTest, CorruptedStoredDocumentReachesTheLobbyWithTheOriginalKept) {
    // The text breaks off inside an object, so it cannot be parsed. It is stored before Launch so
    // that start-up finds it as an earlier session's data.
    const std::string damaged = "{\"PictureDatas\":[{\"ConfigID\":1,";
    services.Store().SetString(DataManager::DATA_KEY, damaged);
    Launch();
    RunUntilLobby(10.0);
    ASSERT_EQ(ActiveName(), "Lobby");
    const std::string backupKey = DataManager::Instance()->UnreadableBackupKey();
    // The key must be known before the backup can be compared byte for byte with the damaged text.
    ASSERT_FALSE(backupKey.empty());
    EXPECT_EQ(services.Store().GetString(backupKey, ""), damaged);
    const auto document =
        nlohmann::json::parse(services.Store().GetString(DataManager::DATA_KEY, ""), nullptr, false);
    EXPECT_FALSE(document.is_discarded()) << "a readable document replaced the damaged one";
}

}  // namespace
}  // namespace hueleaf
