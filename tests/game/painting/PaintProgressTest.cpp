/*
 * Checks the progress display of the colouring screen: a label, a fill bar and the component's own
 * count, which must agree after each action. Tests open the flower-pot picture, paint, undo, erase
 * or reset through real taps, and compare all three readings. What counts is the colour a layer
 * shows, not whether a record of it exists. Further tests cover progress loaded from storage or a
 * continued work, and the finishing sound, which belongs to the moment of completion and not to
 * being complete.
 */
#include "game/painting/PaintProgress.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MyWorkData.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

constexpr const char* kLabel = "GameplayController/ProgressLabel";
constexpr const char* kBar = "GameplayController/ProgressBar";

class PaintProgressTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
    }
    [[nodiscard]] std::string Label() { return Find(kLabel)->GetComponent<Text>()->GetText(); }
    [[nodiscard]] float Bar() { return Find(std::string(kBar) + "/Fill")->GetComponent<Image>()->FillAmount(); }
    [[nodiscard]] PaintProgress* Progress() { return Find(kBar)->GetComponent<PaintProgress>(); }
    // Label, bar and counter say the same.
    void ExpectShown(int coloured, const std::string& step) {
        const std::string total = std::to_string(kFlowerPotRegions);
        EXPECT_EQ(Label(), std::to_string(coloured) + " / " + total) << step;
        // The cast keeps the division in floating point; whole-number division would give 0 for
        // every unfinished picture.
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(coloured) / kFlowerPotRegions) << step;
        EXPECT_EQ(Progress()->Shown().Coloured, coloured) << step;
    }
    // Replaces the whole layer list in the picture's record. An open picture is not touched, so
    // callers go to the lobby first and open the picture again to see the effect.
    void StoreProgress(const std::vector<LayerData>& layers) {
        DataManager::Instance()->GetCurrentPictureData(kPictureId)->LayerDatas = layers;
    }
};

TEST_F(PaintProgressTest, CountsThroughPaintUndoEraseAndReset) {
    Open();
    ExpectShown(0, "opened blank");
    const std::vector<int> ids = LayerIds();
    TapLayer(ids[0]);
    ExpectShown(1, "first paint");
    TapLayer(ids[1]);
    TapLayer(ids[2]);
    ExpectShown(3, "three painted");
    // Another shade makes the next tap a real repaint with its own undo entry, though the layer
    // was already counted. The first undo therefore stays at 3 and only the second, which takes
    // back the first paint, drops to 2.
    PickShade(4);
    TapLayer(ids[2]);
    ExpectShown(3, "a painted layer painted again");
    Tap("GameplayController/TopBar/UndoButton");
    ExpectShown(3, "undo back to its first colour");
    Tap("GameplayController/TopBar/UndoButton");
    ExpectShown(2, "undo of a first paint");
    Tap("GameplayController/TopBar/EraseButton");
    TapLayer(ids[0]);
    ExpectShown(1, "erased");
    Tap("GameplayController/TopBar/UndoButton");
    ExpectShown(2, "erase undone");
    Tap("GameplayController/TopBar/ResetButton");
    // Reset asks first, and the count falls to 0 after the confirming tap.
    Tap("DeleteAskView/YesButton");
    ExpectShown(0, "reset");
}

// A textured fill leaves its kind on the layer (and in its record) after an undo or a reset: the
// layer shows white, and the count follows what shows.
TEST_F(PaintProgressTest, ATexturedFillUndoneOrResetCountsAsBlank) {
    Open();
    const std::vector<int> ids = LayerIds();
    PickGroup(2);
    TapLayer(ids[0]);
    TapLayer(ids[1]);
    ExpectShown(2, "two textured");
    Tap("GameplayController/TopBar/UndoButton");
    Tap("GameplayController/TopBar/UndoButton");
    ExpectShown(0, "both undone");
    Tap("GameplayController/TopBar/RedoButton");
    ExpectShown(1, "one redone");
    // Adds a second textured layer beside the redone one, so the reset has more than one to clear.
    TapLayer(ids[2]);
    Tap("GameplayController/TopBar/ResetButton");
    Tap("DeleteAskView/YesButton");
    ExpectShown(0, "reset");
    const std::vector<LayerData> stored = Shown().GetPictureData().LayerDatas;
    // Found by ID, so the check does not depend on the order in which records are stored.
    const auto first = std::find_if(stored.begin(), stored.end(), [&](const LayerData& layer) { return layer.ID == ids[0]; });
    ASSERT_NE(first, stored.end());
    EXPECT_EQ(first->OverlayType, OverlayType::Snow) << "the record keeps the kind";
}

TEST_F(PaintProgressTest, ShowsStoredProgressAndAContinuedWorkFromTheFirstFrame) {
    Open();
    const std::vector<int> ids = LayerIds();
    LoadAndActivate("Lobby");
    // Three records but a count of 1: only the green layer differs from white. Counting records
    // would give 3, and counting by colour type would wrongly include the gradient.
    StoreProgress({{ids[0], "00FF00", ColorType::Normal, OverlayType::Normal},
                   {ids[1], "FFFFFF", ColorType::Gradient, OverlayType::Normal},
                   {ids[2], "FFFFFF", ColorType::Normal, OverlayType::Normal}});
    Open();
    ExpectShown(1, "stored progress: a white gradient is as blank as white");

    LoadAndActivate("Lobby");
    auto work = std::make_shared<MyWorkData>();
    work->ID = "w1";
    work->ConfigID = kPictureId;
    // Five layers against the single coloured one still stored for this picture, so a count of 5
    // shows that the work's layers are used and not the picture's.
    for (int i = 0; i < 5; ++i) work->LayerDatas.push_back({ids[static_cast<std::size_t>(i)], "123456", ColorType::Normal, OverlayType::Normal});
    Open(true, work);
    ExpectShown(5, "continued work");
}

TEST_F(PaintProgressTest, ColouringTheLastLayerCelebratesOnce) {
    Open();
    const std::vector<int> ids = LayerIds();
    // Stops one short of the end. Writing i + 1 < size() instead of subtracting from size() also
    // avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) TapLayer(ids[i]);
    EXPECT_EQ(Sounds("Complete"), 0u);
    TapLayer(ids.back());
    ExpectShown(kFlowerPotRegions, "all painted");
    EXPECT_EQ(Sounds("Complete"), 1u) << "finishing plays the finishing sound";
    Frames(1);
    EXPECT_EQ(Sounds("Complete"), 1u) << "once, not every frame it stays finished";
    // Undoing and painting again reaches the full count a second time within the same opening, and
    // the sound must not repeat.
    Tap("GameplayController/TopBar/UndoButton");
    TapLayer(ids.back());
    EXPECT_EQ(Sounds("Complete"), 1u) << "one celebration per opening";
}

TEST_F(PaintProgressTest, OpeningAFinishedPictureDoesNotCelebrate) {
    // Opened blank first because the layer IDs are read from the open picture; the finished record
    // is then stored from the lobby.
    Open();
    std::vector<LayerData> all;
    for (int id : LayerIds()) all.push_back({id, "336699", ColorType::Normal, OverlayType::Normal});
    LoadAndActivate("Lobby");
    StoreProgress(all);
    Open();
    // Gives a celebration that is triggered by a later frame the chance to show up before the
    // sounds are counted.
    Frames(2);
    ExpectShown(kFlowerPotRegions, "opened finished");
    EXPECT_EQ(Sounds("Complete"), 0u);
}

}  // namespace
}  // namespace hueleaf::testing
