#include "game/painting/GameplayController.h"

#include "engine/ui/Keyboard.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/lobby/CompleteView.h"
#include "game/painting/DeleteAskView.h"
#include "platform/AudioPlayer.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

constexpr const char* kUndo = "GameplayController/TopBar/UndoButton";
constexpr const char* kSave = "GameplayController/TopBar/SaveButton";
constexpr const char* kErase = "GameplayController/TopBar/EraseButton";
constexpr const char* kReset = "GameplayController/TopBar/ResetButton";
constexpr const char* kBack = "GameplayController/TopBar/BackButton";

class GameplayControllerTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
    }
    void TearDown() override {
        ScreenCollaborators::Installed() = {};
        GameplayScene::TearDown();
    }
    void BackToLobbyAndSettle() {
        Tap(kBack);
        for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
        ASSERT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    }
};

TEST_F(GameplayControllerTest, OpensFromStoredProgressWithUndoAndSaveOff) {
    Open();
    const int id = LayerIds()[0];
    DataManager::Instance()->GetCurrentPictureData(kPictureId)->LayerDatas = {
        {id, "00FF00", ColorType::Gradient, OverlayType::Normal}};
    LoadAndActivate("Lobby");
    Open();
    EXPECT_EQ(LayerColor(id), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Shown().GetLayer(id)->CurrentType(), ColorType::Gradient);
    EXPECT_FALSE(Accepts(kUndo));
    EXPECT_FALSE(Accepts(kSave)) << "save waits for the first painting tap, stored colours or not";
    EXPECT_EQ(screen->CurrentColor(), Shade(0, 0));
}

TEST_F(GameplayControllerTest, TapFilterLetsTheFirstRepeatThroughAndIgnoresTheNext) {
    Open();
    const int id = LayerIds()[1];
    struct Step {
        std::size_t paintSounds;
        std::size_t vibrations;
        std::size_t undoEntries;
    };
    const std::size_t vibrationsBefore = Calls("vibrator", "Vibrate");
    // White layer painted; the same colour again still paints (its entry holds white); the third
    // tap meets an entry holding this very colour and does nothing at all.
    const Step expected[] = {{1, 1, 1}, {2, 2, 2}, {2, 2, 2}};
    for (const Step& step : expected) {
        TapLayer(id);
        EXPECT_EQ(Sounds("ChangeColor"), step.paintSounds);
        EXPECT_EQ(Calls("vibrator", "Vibrate") - vibrationsBefore, step.vibrations);
        EXPECT_EQ(screen->History().size(), step.undoEntries);
    }
    EXPECT_EQ(LayerColor(id), Shade(0, 0));
    EXPECT_TRUE(Accepts(kUndo));
    EXPECT_TRUE(Accepts(kSave));
}

TEST_F(GameplayControllerTest, UndoRestoresOnlyTheEarlierColourAsAFlatFill) {
    Open();
    const int id = LayerIds()[2];
    PickGroup(2);  // overlay
    TapLayer(id);
    PickGroup(1);  // gradient
    TapLayer(id);
    ASSERT_EQ(Shown().GetLayer(id)->CurrentType(), ColorType::Gradient);
    Tap(kUndo);
    EXPECT_EQ(LayerColor(id), Shade(2, 0));
    EXPECT_EQ(Shown().GetLayer(id)->CurrentType(), ColorType::Normal);
    Tap(kUndo);
    EXPECT_EQ(LayerColor(id), Color::White());
    EXPECT_FALSE(Accepts(kUndo));
    EXPECT_FALSE(Accepts(kSave)) << "nothing painted is left to save";
}

TEST_F(GameplayControllerTest, EraseModeEndsOnShadeOrGroupPickButNotOnSliderMove) {
    Open();
    const int id = LayerIds()[3];
    TapLayer(id);
    Tap(kErase);
    ASSERT_TRUE(screen->IsEraseMode());
    EXPECT_TRUE(Find("GameplayController/EraseModePopup")->ActiveSelf());
    TapLayer(id);
    EXPECT_EQ(LayerColor(id), Color::White());
    EXPECT_EQ(Shown().GetLayer(id)->CurrentType(), ColorType::Normal);

    GameObject* slider = Find("GameplayController/ColorSlider");
    const Rect track = slider->GetRectTransform()->WorldBounds();
    PressAt({track.x + track.width * 0.25f, track.y + track.height * 0.5f});
    ReleaseAt({track.x + track.width * 0.25f, track.y + track.height * 0.5f});
    EXPECT_TRUE(screen->IsEraseMode()) << "a slider move leaves erase mode on";

    PickShade(3);
    EXPECT_FALSE(screen->IsEraseMode());
    EXPECT_FALSE(Find("GameplayController/EraseModePopup")->ActiveSelf());
    Tap(kErase);
    PickGroup(1);
    EXPECT_FALSE(screen->IsEraseMode());
}

TEST_F(GameplayControllerTest, ResetAnsweredNoChangesNothingAndYesClearsEverything) {
    Open();
    const std::vector<int> ids = LayerIds();
    TapLayer(ids[0]);
    TapLayer(ids[1]);
    Tap(kReset);
    Tap("DeleteAskView/NoButton");
    EXPECT_EQ(LayerColor(ids[0]), Shade(0, 0));
    EXPECT_EQ(screen->History().size(), 2u);
    EXPECT_TRUE(Accepts(kUndo));

    Tap(kReset);
    Tap("DeleteAskView/YesButton");
    for (int id : ids) EXPECT_EQ(LayerColor(id), Color::White()) << "layer " << id;
    EXPECT_TRUE(screen->History().empty());
    EXPECT_FALSE(Accepts(kUndo));
    EXPECT_FALSE(Accepts(kSave));
    EXPECT_TRUE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty()) << "a reset stores no progress";
    TapLayer(ids[0]);
    EXPECT_TRUE(Accepts(kSave));
    // The answered question keeps no listener: a later "yes" to somebody else resets nothing.
    UIManager::Instance()->GetView<DeleteAskView>()->AcceptDelete.Invoke(true);
    EXPECT_EQ(LayerColor(ids[0]), Shade(0, 0));
}

TEST_F(GameplayControllerTest, BackStoresTheColoursOnScreenAsTheProgressWithTheirTypes) {
    Open();
    const int id = LayerIds()[4];
    PickGroup(2);
    TapLayer(id);
    BackToLobbyAndSettle();
    const GameData document = Stored();
    const PictureData* stored = StoredPicture(document, kPictureId);
    ASSERT_NE(stored, nullptr);
    const LayerData* saved = nullptr;
    for (const LayerData& layer : stored->LayerDatas)
        if (layer.ID == id) saved = &layer;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Color, ColorUtility::ToHtmlStringRGB(Shade(2, 0)));
    EXPECT_EQ(saved->ColorType, ColorType::Overlay);
    EXPECT_EQ(saved->OverlayType, OverlayType::Snow);
    EXPECT_FALSE(SceneComunicator::Instance()->PersistentData.IsShowMyWork);
}

TEST_F(GameplayControllerTest, BackWhileContinuingAWorkLeavesTheWorkUnchanged) {
    auto work = std::make_shared<MyWorkData>();
    work->ID = "w";
    work->ConfigID = kPictureId;
    DataManager::Instance()->GetMyWorkDatas().push_back(work);
    Open(true, work);
    TapLayer(LayerIds()[0]);
    BackToLobbyAndSettle();
    EXPECT_TRUE(work->LayerDatas.empty());
    EXPECT_FALSE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty());
}

TEST_F(GameplayControllerTest, SoundComesBackWhenASceneChangeCutsTheOpeningShort) {
    SceneComunicator::Instance()->OnPlay(kPictureId, false, nullptr);
    LoadAndActivate("Gameplay");
    Frames(1);  // the opening has muted the sound and waits
    ASSERT_EQ(services.Audio().SoundVolume(), 0.0f);
    GameManager::Instance()->KillAllAwaitable();
    Frames(2);
    EXPECT_EQ(services.Audio().SoundVolume(), 1.0f);
}

TEST_F(GameplayControllerTest, ContinueFromTheCompletionScreenKeepsPictureHistoryAndColour) {
    Open();
    const std::vector<int> ids = LayerIds();
    PickGroup(1);
    PickShade(4);
    TapLayer(ids[0]);
    TapLayer(ids[1]);
    Picture* before = &Shown();
    const Color colour = screen->CurrentColor();
    Tap(kSave);
    auto* complete = UIManager::Instance()->GetView<CompleteView>();
    ASSERT_TRUE(complete->IsShowing());
    ASSERT_NE(complete->CurrentPicture(), nullptr);
    EXPECT_EQ(complete->CurrentPicture()->GetLayer(ids[0])->CurrentColor(), Shade(1, 4));
    Tap("CompleteView/ContinueButton");
    Frames(1);
    EXPECT_FALSE(complete->IsShowing());
    EXPECT_EQ(complete->CurrentPicture(), nullptr) << "the completion screen's copy is gone";
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_EQ(&Shown(), before);
    EXPECT_EQ(LayerColor(ids[1]), Shade(1, 4));
    EXPECT_EQ(screen->History().size(), 2u);
    EXPECT_EQ(screen->CurrentColor(), colour);
    EXPECT_TRUE(Accepts(kUndo));
    EXPECT_TRUE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty()) << "continue stores nothing";
}

TEST_F(GameplayControllerTest, SavingReportsThePictureName) {
    std::vector<std::string> names;
    ScreenCollaborators::Installed().LogPictureEndEvent = [&](std::string name) { names.push_back(std::move(name)); };
    Open();
    TapLayer(LayerIds()[0]);
    Tap(kSave);
    EXPECT_EQ(names, std::vector<std::string>{"picture_7"});
}

TEST_F(GameplayControllerTest, SavingTwiceFromTheGalleryAddsTwoWorks) {
    for (int round = 0; round < 2; ++round) {
        Open();
        TapLayer(LayerIds()[round]);
        Tap(kSave);
        Tap("CompleteView/GalleryButton");
        for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
        Advance(1.0);  // the loading overlay lifts
    }
    EXPECT_EQ(Stored().MyWorkDatas.size(), 2u);
    EXPECT_TRUE(SceneComunicator::Instance()->PersistentData.IsShowMyWork);
}

TEST_F(GameplayControllerTest, CtrlZUndoesOnlyWhileTheUndoButtonAcceptsPresses) {
    Open();
    const int id = LayerIds()[0];
    const std::size_t clicks = Sounds("Click");
    Keyboard::Current().KeyDown("Z", true);
    Frames(1);
    EXPECT_EQ(Sounds("Click"), clicks) << "nothing to undo: the shortcut does nothing";
    TapLayer(id);
    Keyboard::Current().KeyDown("Z", false);
    Frames(1);
    EXPECT_EQ(screen->History().size(), 1u) << "Z without Ctrl is not undo";
    Keyboard::Current().KeyDown("Z", true);
    Frames(1);
    EXPECT_EQ(LayerColor(id), Color::White());
    EXPECT_EQ(Sounds("Click"), clicks + 1);
}

TEST_F(GameplayControllerTest, EscapeGoesBackAndStoresTheProgress) {
    Open();
    TapLayer(LayerIds()[0]);
    Keyboard::Current().KeyDown("Escape", false);
    for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    EXPECT_FALSE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty());
}

}  // namespace
}  // namespace hueleaf::testing
