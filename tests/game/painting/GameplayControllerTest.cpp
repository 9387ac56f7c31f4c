/*
 * Plays the colouring screen through its own controls and checks layer looks, the undo and redo
 * stacks, button states, sounds and stored game data. A paint adds an undo entry holding the
 * layer's earlier colour; undo gives that colour back and makes the paint redoable, until a new
 * paint, an erase or a confirmed reset drops it. Going back, or the app going away after a change,
 * stores the colours as the picture's progress, while saving leads to the completion screen. The
 * tests share one screen per Open, so counts of sounds and saves are often taken as differences.
 */
#include "game/painting/GameplayController.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Keyboard.h"
#include "engine/ui/UIGradient.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/lobby/CompleteView.h"
#include "game/painting/DeleteAskView.h"
#include "platform/AudioPlayer.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

constexpr const char* kUndo = "GameplayController/TopBar/UndoButton";
constexpr const char* kRedo = "GameplayController/TopBar/RedoButton";
constexpr const char* kSave = "GameplayController/TopBar/SaveButton";
constexpr const char* kErase = "GameplayController/TopBar/EraseButton";
constexpr const char* kReset = "GameplayController/TopBar/ResetButton";
constexpr const char* kBack = "GameplayController/TopBar/BackButton";

// Everything a layer records and shows of its fill.
struct LayerLook {
    Color color;
    ColorType type;
    OverlayType overlay;
    Color tint;
    bool gradientOn;
    Color gradientFrom;
    Color gradientTo;
    bool textureOn;
    const Sprite* texture;
    // Compares member by member, so a redo that brings back the colour but loses the gradient, the
    // overlay or its sprite is caught. Sprites are compared by address.
    bool operator==(const LayerLook&) const = default;
};

LayerLook LookOf(const PictureLayer& layer) {
    // The gradient and the overlay image are used without a null check, so the layer passed in
    // must have both.
    const UIGradient* gradient = layer.GetGradient();
    const Image* overlay = layer.GetOverlayImage();
    return {layer.CurrentColor(),         layer.CurrentType(),  layer.CurrentOverlay(),
            layer.GetComponent<Image>()->GetColor(), gradient->IsEnabled(), gradient->Color1(),
            gradient->Color2(),           overlay->IsEnabled(), overlay->GetSprite().get()};
}

// GoogleTest finds this function by its name and argument type and uses it to show a look in a
// failure message. The enums are cast because scoped enums have no stream output of their own.
void PrintTo(const LayerLook& look, std::ostream* out) {
    *out << "{" << ColorUtility::ToHtmlStringRGBA(look.color) << ", type " << static_cast<int>(look.type) << ", kind "
         << static_cast<int>(look.overlay) << ", tint " << ColorUtility::ToHtmlStringRGBA(look.tint) << ", gradient "
         << look.gradientOn << ", texture " << look.textureOn << "}";
}

// The undo entries as "layer:RRGGBBAA", for comparing stacks.
std::vector<std::string> Entries(const std::vector<PaintHistory>& history) {
    // Keeps the order of the stack, so the last string belongs to the paint that the next undo
    // takes back.
    std::vector<std::string> entries;
    for (const PaintHistory& entry : history)
        entries.push_back(std::to_string(entry.LayerId) + ":" + ColorUtility::ToHtmlStringRGBA(entry.Color));
    return entries;
}

class GameplayControllerTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
    }
    void TearDown() override {
        // The installed hooks outlive the fixture, and a test may have put in one that refers to
        // its local variables. They are dropped here so that no later test calls it.
        ScreenCollaborators::Installed() = {};
        GameplayScene::TearDown();
    }
    void BackToLobbyAndSettle() {
        Tap(kBack);
        // Leaving takes a number of frames. The limit of 200 turns a scene change that never comes
        // into a failed assertion instead of an endless loop.
        for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
        ASSERT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    }
};

TEST_F(GameplayControllerTest, OpensFromStoredProgressWithUndoAndSaveOff) {
    Open();
    const int id = LayerIds()[0];
    // The first Open is needed only to learn a layer id. The progress is then written into the
    // game data, and the trip through the lobby makes the second Open build the screen from it.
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
    // The expected numbers are running totals, so a third step that repeats 2, 2, 2 means the tap
    // added no sound, no vibration and no undo entry.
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
    // The overlay paint records white and the gradient paint records the overlay's colour. The
    // first undo therefore gives back Shade(2, 0), but as a flat fill, and the second gives back
    // white and leaves the stack empty.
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
    // A quarter of the way along is off the centre, so the press really changes the slider's
    // factor.
    PressAt({track.x + track.width * 0.25f, track.y + track.height * 0.5f});
    ReleaseAt({track.x + track.width * 0.25f, track.y + track.height * 0.5f});
    EXPECT_TRUE(screen->IsEraseMode()) << "a slider move leaves erase mode on";

    PickShade(3);
    EXPECT_FALSE(screen->IsEraseMode());
    EXPECT_FALSE(Find("GameplayController/EraseModePopup")->ActiveSelf());
    // The shade pick has already ended erase mode, so it must be switched on again before the
    // group pick can show that it ends the mode too.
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
    // Something has to be painted after the reset, or a listener left behind would have nothing to
    // wipe and the last check could not notice it.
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
    // The document is kept in a local because the picture pointer below points into it and must
    // not outlive it.
    const GameData document = Stored();
    const PictureData* stored = StoredPicture(document, kPictureId);
    ASSERT_NE(stored, nullptr);
    const LayerData* saved = nullptr;
    for (const LayerData& layer : stored->LayerDatas)
        if (layer.ID == id) saved = &layer;
    ASSERT_NE(saved, nullptr);
    // The colour is stored as six hex digits without alpha. Type and overlay kind are stored
    // beside it, as the colour alone could not bring the Snow texture back.
    EXPECT_EQ(saved->Color, ColorUtility::ToHtmlStringRGB(Shade(2, 0)));
    EXPECT_EQ(saved->ColorType, ColorType::Overlay);
    EXPECT_EQ(saved->OverlayType, OverlayType::Snow);
    EXPECT_FALSE(SceneComunicator::Instance()->PersistentData.IsShowMyWork);
}

TEST_F(GameplayControllerTest, BackWhileContinuingAWorkLeavesTheWorkUnchanged) {
    auto work = std::make_shared<MyWorkData>();
    work->ID = "w";
    work->ConfigID = kPictureId;
    // The list and the test share this one work object, so a change made to it through the game
    // data would show in the check on work below.
    DataManager::Instance()->GetMyWorkDatas().push_back(work);
    Open(true, work);
    TapLayer(LayerIds()[0]);
    BackToLobbyAndSettle();
    EXPECT_TRUE(work->LayerDatas.empty());
    EXPECT_FALSE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty());
}

TEST_F(GameplayControllerTest, SoundComesBackWhenASceneChangeCutsTheOpeningShort) {
    // Goes to the scene directly instead of through Open, so that the test can stop one frame into
    // the opening while the sound is still muted.
    SceneComunicator::Instance()->OnPlay(kPictureId, false, nullptr);
    LoadAndActivate("Gameplay");
    Frames(1);  // the opening has muted the sound and waits
    ASSERT_EQ(services.Audio().SoundVolume(), 0.0f);
    // Ends the waiting opening before it reaches its normal finish. The volume must come back to 1
    // all the same, or the game would stay silent after a quick scene change.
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
    // The address is remembered so that the later comparison proves the same picture object is
    // shown again, not a new one with equal colours.
    Picture* before = &Shown();
    const Color colour = screen->CurrentColor();
    Tap(kSave);
    auto* complete = UIManager::Instance()->GetView<CompleteView>();
    ASSERT_TRUE(complete->IsShowing());
    ASSERT_NE(complete->CurrentPicture(), nullptr);
    // The completion screen shows its own copy, which must already carry the painted colours; the
    // copy goes away on continue while the original stays.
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

// What the app going away mid-picture stores: the progress, as back stores it, when the picture
// changed since it was opened; nothing otherwise.
TEST_F(GameplayControllerTest, TheAppGoingAwayStoresTheProgressOnlyWhenThePictureChanged) {
    // What the player does before the app goes away. The paints use the first shade of the first
    // group, whose stored form in the table is FF0000.
    enum class Act { Nothing, Paint, PaintAndFinish, ResetYes, ResetNo, PaintAndGoBack };
    // The two ifs further down overlap on purpose: MinimiseThenClose passes both, so the quit
    // follows a pause that has already stored the progress and must add no second save.
    enum class Away { Minimise, Close, MinimiseThenClose };
    struct Case {
        const char* name;
        bool continueAWork;
        Act act;
        Away away;
        std::size_t saves;         // of the game data, by the app going away
        const char* storedColour;  // of the layer in the picture's progress afterwards
    };
    const Case cases[] = {
        {"painted, then closed", false, Act::Paint, Away::Close, 1, "FF0000"},
        {"painted, then minimised", false, Act::Paint, Away::Minimise, 1, "FF0000"},
        {"painted, minimised and closed: stored once", false, Act::Paint, Away::MinimiseThenClose, 1, "FF0000"},
        {"painted, closed on the completion screen", false, Act::PaintAndFinish, Away::Close, 1, "FF0000"},
        {"painted a continued work, closed: its colours become the picture's", true, Act::Paint, Away::Close, 1, "FF0000"},
        // Where leaving by back would store the white picture, so does a close.
        {"reset confirmed, then closed", false, Act::ResetYes, Away::Close, 1, "FFFFFF"},
        {"reset declined, then closed", false, Act::ResetNo, Away::Close, 0, "00FF00"},
        {"opened and closed", false, Act::Nothing, Away::Close, 0, "00FF00"},
        {"a work opened and closed: its colours never reach the picture", true, Act::Nothing, Away::Close, 0, "00FF00"},
        {"painted, then back: leaving stored it already", false, Act::PaintAndGoBack, Away::Close, 0, "FF0000"},
    };
    Open();
    const int layer = LayerIds()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAndActivate("Lobby");
        // Three colours tell the sources apart: 00FF00 is the progress stored before the case,
        // 0000FF belongs to the saved work, and FF0000 is the fresh paint. Finding 00FF00
        // afterwards means the progress was left alone.
        DataManager::Instance()->GetCurrentPictureData(kPictureId)->LayerDatas = {
            {layer, "00FF00", ColorType::Normal, OverlayType::Normal}};
        DataManager::Instance()->Save();
        auto work = std::make_shared<MyWorkData>();
        work->ConfigID = kPictureId;
        work->LayerDatas = {{layer, "0000FF", ColorType::Normal, OverlayType::Normal}};
        Open(c.continueAWork, c.continueAWork ? work : nullptr);
        if (c.act == Act::Paint || c.act == Act::PaintAndFinish || c.act == Act::PaintAndGoBack) TapLayer(layer);
        if (c.act == Act::PaintAndFinish) Tap(kSave);
        // The case does not wait for the lobby, so the app goes away right after the tap, when
        // leaving must already have stored the progress.
        if (c.act == Act::PaintAndGoBack) Tap(kBack);
        if (c.act == Act::ResetYes || c.act == Act::ResetNo) {
            Tap(kReset);
            Tap(c.act == Act::ResetYes ? "DeleteAskView/YesButton" : "DeleteAskView/NoButton");
        }
        // Counted after the player's actions, so the save made by going back is not included. That
        // is why the case that paints and goes back expects 0 further saves, although its colour
        // is stored.
        const std::size_t savesBefore = Calls("store", "SetString");
        if (c.away != Away::Close) {
            engine.SetPaused(true);
            engine.SetPaused(false);
        }
        if (c.away != Away::Minimise) engine.ApplicationQuit();
        EXPECT_EQ(Calls("store", "SetString") - savesBefore, c.saves);
        const GameData stored = Stored();
        const PictureData* picture = StoredPicture(stored, kPictureId);
        ASSERT_NE(picture, nullptr);
        const auto found = std::find_if(picture->LayerDatas.begin(), picture->LayerDatas.end(),
                                        [&](const LayerData& data) { return data.ID == layer; });
        // A layer that is not in the progress has no entry to read, so the test stops here before
        // the iterator is dereferenced.
        ASSERT_NE(found, picture->LayerDatas.end());
        EXPECT_EQ(found->Color, c.storedColour);
        EXPECT_EQ(SceneComunicator::Instance()->PersistentData.IsRepaint, c.continueAWork) << "no hand-over change";
        EXPECT_EQ(work->LayerDatas.at(0).Color, "0000FF") << "no saved work changes";
        EXPECT_TRUE(stored.MyWorkDatas.empty()) << "no saved work is made";
    }
}

TEST_F(GameplayControllerTest, SavingReportsThePictureName) {
    std::vector<std::string> names;
    // The hook refers to the local list, which is valid only during this test; TearDown removes
    // the hook.
    ScreenCollaborators::Installed().LogPictureEndEvent = [&](std::string name) { names.push_back(std::move(name)); };
    Open();
    TapLayer(LayerIds()[0]);
    Tap(kSave);
    EXPECT_EQ(names, std::vector<std::string>{"picture_7"});
}

TEST_F(GameplayControllerTest, SavingTwiceFromTheGalleryAddsTwoWorks) {
    // Round 0 paints the first layer and round 1 the second, each after a new Open. The second
    // save must add a work of its own and not replace the first.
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
    // Taken before the first key press, so the same baseline serves both checks: no click for the
    // refused shortcut, and exactly one for the undo that works.
    const std::size_t clicks = Sounds("Click");
    Keyboard::Current().KeyDown("Z", true);
    Frames(1);
    EXPECT_EQ(Sounds("Click"), clicks) << "nothing to undo: the shortcut does nothing";
    TapLayer(id);
    // The second argument says whether Ctrl is held. A paint is now there to be undone, so only
    // the missing key can be what keeps the entry on the stack.
    Keyboard::Current().KeyDown("Z", false);
    Frames(1);
    EXPECT_EQ(screen->History().size(), 1u) << "Z without Ctrl is not undo";
    Keyboard::Current().KeyDown("Z", true);
    Frames(1);
    EXPECT_EQ(LayerColor(id), Color::White());
    EXPECT_EQ(Sounds("Click"), clicks + 1);
}

// Redo paints what undo took back exactly as it was painted (flat, gradient, overlay, erased),
// where undo itself gives back only the earlier colour as a flat fill.
TEST_F(GameplayControllerTest, RedoPaintsTheUndoneFillExactlyAndPutsItsUndoEntryBack) {
    // Group numbers start at 0, so -1 cannot be mistaken for one in the case lists.
    constexpr int kEraseTap = -1;
    struct Case {
        const char* name;
        std::vector<int> groups;  // the groups painted one after the other; kEraseTap: an erase
    };
    const Case cases[] = {
        {"a flat colour on white", {0}},
        {"a gradient over a flat colour", {0, 1}},
        {"an overlay over a gradient", {1, 2}},
        {"a flat colour over an overlay (the layer keeps naming its texture)", {2, 0}},
        {"an erase of an overlay", {2, kEraseTap}},
    };
    Open();
    const std::vector<int> ids = LayerIds();
    std::size_t layer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes the next layer, so it starts on white and is not touched by the paints
        // of earlier cases. With fewer layers than cases, at() throws.
        const int id = ids.at(layer++);
        for (int group : c.groups) {
            if (group == kEraseTap) {
                Tap(kErase);
            } else {
                if (screen->IsEraseMode()) Tap(kErase);
                PickGroup(group);
            }
            TapLayer(id);
        }
        // The look, the entries and the earlier colour are copied before the undo, because undo
        // changes the layer and takes the last entry off the stack.
        const LayerLook painted = LookOf(*Shown().GetLayer(id));
        const std::vector<std::string> history = Entries(screen->History());
        const Color before = screen->History().back().Color;
        Tap(kUndo);
        ASSERT_EQ(LayerColor(id), before);
        EXPECT_EQ(Shown().GetLayer(id)->CurrentType(), ColorType::Normal) << "undo stays a flat fill";
        EXPECT_TRUE(Accepts(kRedo));
        const std::size_t clicks = Sounds("Click");
        Tap(kRedo);
        EXPECT_EQ(LookOf(*Shown().GetLayer(id)), painted);
        EXPECT_EQ(Entries(screen->History()), history) << "the undo entry is back on the stack";
        // The redone paint has moved from one stack to the other: it can be undone again, and with
        // nothing else undone the redo button goes off.
        EXPECT_TRUE(screen->RedoHistory().empty());
        EXPECT_FALSE(Accepts(kRedo));
        EXPECT_TRUE(Accepts(kUndo));
        EXPECT_EQ(Sounds("Click"), clicks + 1);
        // And undo takes the redone paint back just as it took the paint back.
        Tap(kUndo);
        EXPECT_EQ(LayerColor(id), before);
        // Leaves the layer painted and the redo stack empty before the next case begins.
        Tap(kRedo);
    }
}

TEST_F(GameplayControllerTest, RedoGivesBackSeveralUndonePaintsTheLastUndoneFirst) {
    Open();
    const std::vector<int> ids = LayerIds();
    TapLayer(ids[0]);
    // A different shade for the second layer makes a redo of the wrong paint visible.
    PickShade(3);
    TapLayer(ids[1]);
    // The first undo takes back the second layer and the next one the first layer. Redo runs the
    // other way, so the first layer returns first and the second stays white until the next redo.
    Tap(kUndo);
    Tap(kUndo);
    EXPECT_FALSE(Accepts(kSave)) << "nothing painted is left";
    Tap(kRedo);
    EXPECT_EQ(LayerColor(ids[0]), Shade(0, 0));
    EXPECT_EQ(LayerColor(ids[1]), Color::White());
    EXPECT_TRUE(Accepts(kSave)) << "a redone paint can be saved";
    EXPECT_TRUE(Accepts(kRedo));
    Tap(kRedo);
    EXPECT_EQ(LayerColor(ids[1]), Shade(0, 3));
    EXPECT_EQ(screen->History().size(), 2u);
    EXPECT_FALSE(Accepts(kRedo));
}

// What undo took back stays redoable until the picture changes some other way.
TEST_F(GameplayControllerTest, ANewPaintAnEraseOrAConfirmedResetClearsWhatCouldBeRedone) {
    struct Case {
        const char* name;
        std::function<void(const std::vector<int>&)> act;
        // How many paints can be redone after the action, starting from one. Another undo raises
        // it to 2, while a changed picture brings it to 0.
        std::size_t redoable;
    };
    const Case cases[] = {
        {"a new paint", [this](const auto& ids) { TapLayer(ids[2]); }, 0},
        {"a new paint of the undone layer", [this](const auto& ids) { TapLayer(ids[1]); }, 0},
        {"an erase",
         [this](const auto& ids) {
             Tap(kErase);
             TapLayer(ids[2]);
         },
         0},
        {"a confirmed reset",
         [this](const auto&) {
             Tap(kReset);
             Tap("DeleteAskView/YesButton");
         },
         0},
        {"a declined reset",
         [this](const auto&) {
             Tap(kReset);
             Tap("DeleteAskView/NoButton");
         },
         1},
        {"a tap the filter ignores", [this](const auto& ids) { TapLayer(ids[0]); }, 1},
        {"erase mode switched on without erasing", [this](const auto&) { Tap(kErase); }, 1},
        {"another colour picked", [this](const auto&) { PickGroup(1); }, 1},
        {"another undo", [this](const auto&) { Tap(kUndo); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Open gives each case its own stacks, and the assertion below checks that exactly
        // one paint is redoable before the action runs.
        Open();
        const std::vector<int> ids = LayerIds();
        // Layer 0 painted twice (so a third tap is filtered), layer 1 once, and that undone.
        TapLayer(ids[0]);
        // The second tap still paints, because the entry before it holds white. Its own entry
        // holds the shade, which is what makes the later tap in the filter case an ignored one.
        TapLayer(ids[0]);
        TapLayer(ids[1]);
        Tap(kUndo);
        ASSERT_EQ(screen->RedoHistory().size(), 1u);
        c.act(ids);
        EXPECT_EQ(screen->RedoHistory().size(), c.redoable);
        EXPECT_EQ(Accepts(kRedo), c.redoable > 0);
    }
}

TEST_F(GameplayControllerTest, CtrlShiftZAndCtrlYRedoOnlyWhileTheRedoButtonAcceptsPresses) {
    struct Press {
        const char* key;
        bool ctrl;
        bool shift;
        std::size_t undoEntries;  // after the press
        std::size_t redoable;
    };
    // One paint, undone with Ctrl+Z; then the redo keys, and keys that must not redo.
    const Press presses[] = {
        {"Z", true, false, 0, 1},  {"Y", false, false, 0, 1}, {"Z", false, true, 0, 1}, {"Z", true, true, 1, 0},
        {"Y", true, false, 1, 0},  // nothing left to redo
        {"Z", true, false, 0, 1},  {"Y", true, false, 1, 0},
    };
    Open();
    const int id = LayerIds()[0];
    TapLayer(id);
    // The presses form one sequence, so each row's numbers depend on the rows before it. Ctrl+Z
    // moves the single paint to the redo stack (0 and 1), and Ctrl+Shift+Z moves it back (1 and
    // 0).
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.ctrl ? "Ctrl+" : "") + (press.shift ? "Shift+" : "") + press.key);
        Keyboard::Current().KeyDown(press.key, press.ctrl, press.shift);
        Frames(1);
        EXPECT_EQ(screen->History().size(), press.undoEntries);
        EXPECT_EQ(screen->RedoHistory().size(), press.redoable);
    }
    // The last press is a redo, so the layer ends up painted.
    EXPECT_EQ(LayerColor(id), Shade(0, 0));
}

TEST_F(GameplayControllerTest, EscapeGoesBackAndStoresTheProgress) {
    Open();
    TapLayer(LayerIds()[0]);
    Keyboard::Current().KeyDown("Escape", false);
    // Escape only starts the way out, so the test waits for the lobby, again for at most 200
    // frames, before it reads the stored progress.
    for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    EXPECT_FALSE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty());
}

}  // namespace
}  // namespace hueleaf::testing
