/*
 * Runs the game in the real desktop loop on SDL's dummy video driver and checks what is stored
 * when the program is left with a picture open. A Player installed as an engine system acts from
 * inside the loop: it opens a picture, paints it or not, then runs the steps the test prepared,
 * which push window events or raise a signal. When the loop has returned, the test reads the saved
 * data back from the key-value store and compares it with what the Player noted. The window is
 * opened before the game starts, and the signal handling is set up before the loop runs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "app/AppRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/base/StartupCollaborators.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "game/painting/GameplayController.h"
#include "game/painting/PictureLayer.h"
#include "game/shell/GameManager.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "platform/system/StopSignals.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// Plays the player's part inside the real desktop loop, one step a frame: opens the first
// picture from the lobby, paints a layer (or not), then runs the steps it was given, one a frame
// (sending the window's events through SDL's own queue, as the window manager would).
class Player final : public EngineSystem {
public:
    using Step = std::function<void()>;
    Player(bool paint, std::vector<Step> steps) : _paint(paint), _steps(std::move(steps)) {}

    // Moves through three stages, at most one action per Update: no picture id yet, no layer noted
    // yet, then the steps. A stage that is not ready is tried again in the next frame.
    void Tick(FramePhase phase) override {
        if (phase != FramePhase::Update) return;
        if (_pictureId == 0) {
            OpenFirstPicture();
            return;
        }
        if (PaintedLayer < 0) {
            Paint();
            return;
        }
        // Running a single step per frame lets the loop handle an event pushed by one step before
        // the next step looks at its effect.
        if (_next < _steps.size()) _steps[_next++]();
    }

    [[nodiscard]] std::int32_t PictureId() const { return _pictureId; }
    int PaintedLayer = -1;  // 0 and up once the picture is open (painted or not)
    std::string PaintedColour;

private:
    // Does nothing until the lobby is the active scene. Setting _pictureId is what ends this
    // stage, so 0 stands for "not opened yet".
    void OpenFirstPicture() {
        const Scene* scene = Engine::Current().Scenes().ActiveScene();
        if (scene == nullptr || scene->GetName() != GameManager::kLobbyScene) return;
        const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
        ASSERT_TRUE(catalogue && !catalogue->Configs.empty());
        _pictureId = catalogue->Configs.front().ID;
        GameManager::Instance()->PlayPaint(_pictureId, false, nullptr);
    }
    // Waits until the screen exists, has its picture and is showing. The colour is noted even when
    // nothing is painted, and PaintedLayer is set last because it lets the steps begin.
    void Paint() {
        GameplayController* screen = GameplayController::Instance();
        if (screen == nullptr || screen->CurrentPicture() == nullptr || !screen->IsShowing()) return;
        const int layer = screen->CurrentPicture()->Layers().front()->Id();
        if (_paint) screen->OnPictureLayerClick(layer);
        PaintedColour = ColorUtility::ToHtmlStringRGB(screen->CurrentPicture()->GetLayer(layer)->CurrentColor());
        PaintedLayer = layer;
    }

    bool _paint;
    std::vector<Step> _steps;
    std::size_t _next = 0;
    std::int32_t _pictureId = 0;
};

// The window fields matter only for SDL_WINDOWEVENT and stay zero for SDL_QUIT. SDL_PushEvent
// returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
// failure.
void Push(std::uint32_t type, std::uint8_t windowEvent = 0, std::uint32_t windowId = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    event.window.windowID = windowId;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

class DesktopCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the runner opens its window, since SDL picks the video driver when
        // video starts. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The start-up wait is the remote configuration's business; the close is this test's.
        StartupCollaborators::Installed().StartupSeconds = [] { return 0; };
    }
    // The collaborators are shared by the whole process, so the zero wait is taken back before
    // another test runs.
    void TearDown() override { StartupCollaborators::Installed() = {}; }

    // Reads the save afresh into `stored` and returns a pointer into it, or null when the picture
    // has no entry. The next call replaces `stored`, so an earlier pointer must not be used after
    // it.
    [[nodiscard]] const PictureData* StoredPicture(std::int32_t id) {
        std::string problem;
        stored = GameData{};
        EXPECT_TRUE(GameDataJson::Read(Services::Current().Store().GetString(DataManager::DATA_KEY, ""), stored, problem))
            << problem;
        for (const auto& picture : stored.PictureDatas)
            if (picture->ConfigID == id) return picture.get();
        return nullptr;
    }

    // The stored colour of one layer of a picture's progress; empty when there is none.
    [[nodiscard]] std::string LayerColourStored(std::int32_t pictureId, int layerId) {
        const PictureData* picture = StoredPicture(pictureId);
        if (picture == nullptr) return "";
        for (const LayerData& layer : picture->LayerDatas)
            if (layer.ID == layerId) return layer.Color;
        return "";
    }

    testing::TempFolder folder;
    GameData stored;
};

// Through the desktop runner's own event loop: the window's quit event (what its close button,
// SIGTERM and SIGINT all become in SDL), minimising, and SIGHUP.
TEST_F(DesktopCloseTest, ClosingOrMinimisingTheWindowMidPictureStoresThePaintAndOnlyThePaint) {
    enum class Leave { Close, MinimiseThenClose, Hangup };
    const struct {
        const char* name;
        bool paint;
        Leave leave;
    } cases[] = {
        {"painted, window closed", true, Leave::Close},
        {"painted, window minimised", true, Leave::MinimiseThenClose},
        {"opened without painting, window closed", false, Leave::Close},
        {"painted, terminal closed (SIGHUP)", true, Leave::Hangup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own runner, services and engine, and a store in a folder named after
        // the case, so no paint carries over from the case before.
        SdlRunner runner;
        std::string error;
        ASSERT_TRUE(runner.Open({.Width = 270, .Height = 480, .SafeArea = {}, .Title = {}, .PlacementFolder = {}, .SizeAsked = false, .Drops = nullptr, .IconFile = {}}, error)) << error;
        Services services;
        services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(folder.Path() / c.name)));
        Engine engine;
        std::ostringstream errors;
        ASSERT_TRUE(AppRunner::StartGame(engine, errors)) << errors.str();
        // The steps capture this variable by reference and run only inside the loop, after it has
        // been set below. The engine owns the Player, so the pointer stays good for the checks
        // after the loop.
        const Player* player = nullptr;
        std::string storedWhileMinimised;
        std::vector<Player::Step> steps;
        if (c.leave == Leave::MinimiseThenClose) {
            steps.push_back([&] { Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, runner.Window()->WindowId()); });
            // Runs a frame after the minimise and before the quit, so a colour found here cannot
            // have been written by the close.
            steps.push_back([&] { storedWhileMinimised = LayerColourStored(player->PictureId(), player->PaintedLayer); });
        }
        // As the game's own start sets them up, after the window.
        const StopSignals signals;
        // The signal goes to the test's own process. Its default action would end the whole test
        // program, so `signals` has to be alive by then.
        if (c.leave == Leave::Hangup)
            steps.push_back([] { kill(getpid(), SIGHUP); });
        else
            steps.push_back([] { Push(SDL_QUIT); });
        auto owned = std::make_unique<Player>(c.paint, std::move(steps));
        player = owned.get();
        engine.Install(std::move(owned));
        EXPECT_EQ(runner.Run(engine), 0);

        ASSERT_NE(player->PictureId(), 0) << "the lobby was never reached";
        const PictureData* picture = StoredPicture(player->PictureId());
        ASSERT_NE(picture, nullptr);
        // The picture has an entry even when it was only opened, but it is not complete and holds
        // no layers.
        if (!c.paint) {
            EXPECT_FALSE(picture->IsComplete) << "nothing painted, nothing stored";
            EXPECT_TRUE(picture->LayerDatas.empty());
            continue;
        }
        EXPECT_TRUE(picture->IsComplete);
        const auto layer = std::find_if(picture->LayerDatas.begin(), picture->LayerDatas.end(),
                                        [&](const LayerData& data) { return data.ID == player->PaintedLayer; });
        ASSERT_NE(layer, picture->LayerDatas.end());
        EXPECT_EQ(layer->Color, player->PaintedColour);
        // The comparison above would also hold if the click had left the layer white, so white is
        // ruled out separately.
        EXPECT_NE(layer->Color, "FFFFFF");
        if (c.leave == Leave::MinimiseThenClose) {
            EXPECT_EQ(storedWhileMinimised, player->PaintedColour) << "stored by the minimise itself";
        }
    }
}

}  // namespace
}  // namespace hueleaf
