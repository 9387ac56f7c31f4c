/*
 * Checks how the hint chooses an uncoloured region and brings it into view. The first two tests
 * feed plain rectangles to the HintSearch functions, with no scene, so the choice and the zoom can
 * be checked by numbers alone. PictureHintTest then presses the real hint button over a partly
 * painted picture and looks at the choice, the zoom and the pulsing ring. Its tests set up a
 * situation by painting whatever should not be hinted.
 */
#include "game/painting/HintSearch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/PinchZoomView.h"
#include "game/painting/PictureHint.h"
#include "game/painting/PictureZoomController.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

// A 1000-pixel view at the origin: small means a smaller side under 60 pixels.
const Rect kView{0.0f, 0.0f, 1000.0f, 1000.0f};

// Rect holds a corner and a size, so half the size is taken off the centre: Around(520, 500, 300,
// 300) starts at (370, 350).
Rect Around(float cx, float cy, float width, float height) { return {cx - width / 2, cy - height / 2, width, height}; }

TEST(HintSearchTest, PicksTheNearestHardToSeeRegionElseTheNearestOne) {
    struct Case {
        const char* name;
        std::vector<HintSearch::Candidate> candidates;
        std::optional<HintSearch::Choice> choice;
    };
    // Distances are from the view's middle, (500, 500). bigNear is 20 away, smallNear about 112,
    // bigFar about 495 and smallFar about 566, so smallFar wins over bigNear by size and not by
    // distance.
    const Rect bigNear = Around(520, 500, 300, 300);
    const Rect bigFar = Around(850, 850, 200, 200);
    const Rect smallFar = Around(900, 100, 20, 20);
    const Rect smallNear = Around(400, 450, 30, 30);
    // 400 pixels wide but only 12 high: the smaller side decides, and 12 is under 60.
    const Rect thin = Around(500, 700, 400, 12);
    // Its left edge is at 1400 - 150 = 1250, beyond the view's right edge at 1000. It lies 900
    // from the middle and offScreenFar 1400, so it wins between the two despite both being big.
    const Rect offScreen = Around(1400, 500, 300, 300);
    const Rect offScreenFar = Around(-900, 500, 300, 300);
    const Case cases[] = {
        {"nothing uncoloured", {}, std::nullopt},
        {"a small region beats a nearer big one", {{1, bigNear}, {2, smallFar}}, HintSearch::Choice{2, smallFar, true}},
        {"of two small regions the nearer", {{1, smallFar}, {2, smallNear}}, HintSearch::Choice{2, smallNear, true}},
        {"a thin sliver is small", {{1, bigNear}, {2, thin}}, HintSearch::Choice{2, thin, true}},
        {"off screen is hard to see", {{1, bigNear}, {2, offScreen}}, HintSearch::Choice{2, offScreen, true}},
        {"the nearer of two off screen", {{1, offScreenFar}, {2, offScreen}}, HintSearch::Choice{2, offScreen, true}},
        {"all easy: the nearest, shown in place", {{1, bigFar}, {2, bigNear}}, HintSearch::Choice{2, bigNear, false}},
        {"a tie goes to the earlier", {{1, Around(300, 500, 20, 20)}, {2, Around(700, 500, 20, 20)}},
         HintSearch::Choice{1, Around(300, 500, 20, 20), true}},
    };
    for (const Case& c : cases) EXPECT_EQ(HintSearch::Pick(c.candidates, kView), c.choice) << c.name;
}

TEST(HintSearchTest, ZoomShowsTheRegionComfortablyWithinTheViewsLimits) {
    struct Case {
        const char* name;
        // The region as it appears on screen at the zoom in `current`, not its size in the
        // picture.
        Rect region;
        float current;
        float expected;
    };
    // Comfortable is 160 pixels on the smaller side; the view zooms to at most 4.
    const Case cases[] = {
        {"small at 1: zoomed till comfortable", Around(0, 0, 80, 200), 1.0f, 2.0f},
        {"small at 2: from the current zoom", Around(0, 0, 80, 200), 2.0f, 4.0f},
        {"tiny: no more than the view allows", Around(0, 0, 5, 5), 1.0f, 4.0f},
        {"big enough: never zooms out", Around(0, 0, 400, 400), 1.5f, 1.5f},
        {"no size at all", Around(0, 0, 0, 0), 1.0f, 4.0f},
    };
    // The scale is current * 160 / smaller side, held between the current zoom and 4. A side of 80
    // gives 2 at zoom 1 and 4 at zoom 2; a side of 5 would give 32 and is cut to 4; a side of 400
    // at 1.5 would give 0.6 and stays at 1.5. A region without size gets the maximum.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HintSearch::ScaleToShow(c.region, kView, c.current, 4.0f), c.expected) << c.name;
}

class PictureHintTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        // Goes between the two calls: the data manager is there only after the base SetUp, and the
        // tutorial would start with Open.
        SkipTutorial();
        Open();
        // The first colouring screen's controls hint covers the band until it is tapped away.
        Tap("GameplayController/ControlsHint");
        view = Find("GameplayController/PictureScrollView")->GetComponent<PinchZoomView>();
        hint = Find("GameplayController/HintButton")->GetComponent<PictureHint>();
    }
    // Takes layer IDs, not indices, and taps the others with the current colour. An empty list
    // paints the whole picture.
    void PaintAllBut(const std::vector<int>& left) {
        for (int id : LayerIds())
            if (std::find(left.begin(), left.end(), id) == left.end()) TapLayer(id);
    }
    // Bounds on screen move with the zoom, so call this after the view has settled rather than
    // keeping an earlier result.
    [[nodiscard]] Vector2 LayerCentre(int id) const {
        const Rect r = Shown().GetLayer(id)->GetRectTransform()->WorldBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    PinchZoomView* view = nullptr;
    PictureHint* hint = nullptr;
};

TEST_F(PictureHintTest, ShowsOnlyUncolouredRegions) {
    const std::vector<int> ids = LayerIds();
    // Which layers stay white, and the one the hint must show. Regions in drawing order: sky,
    // table, stem, two leaves, four petals, the flower's centre, pot, rim.
    struct Case {
        const char* name;
        std::vector<int> left;
        int expected;
    };
    // In the first case one petal is left, so a search that forgot to skip coloured regions would
    // pick another. The last two differ in whether the stem is white: without it the nearer petal
    // wins, with it the stem wins over the big regions.
    const Case cases[] = {
        {"one left, every nearer region coloured", {ids[5]}, ids[5]},
        {"the sliver among big regions", {ids[0], ids[1], ids[2]}, ids[2]},
        {"two easy petals: the nearer to the middle", {ids[6], ids[8]}, ids[8]},
        {"nothing coloured: the sliver", ids, ids[2]},
    };
    for (const Case& c : cases) {
        // Clears what the previous case painted. The reset asks first, so it takes the second tap
        // on the ask view to carry it out.
        Tap("GameplayController/TopBar/ResetButton");
        Tap("DeleteAskView/YesButton");
        PaintAllBut(c.left);
        Tap("GameplayController/HintButton");
        // Must stop the test on failure, because the next line reads the optional.
        ASSERT_TRUE(hint->LastChoice().has_value()) << c.name;
        const int picked = hint->LastChoice()->LayerId;
        EXPECT_EQ(picked, c.expected) << c.name;
        EXPECT_FALSE(Shown().GetLayer(picked)->IsColoured()) << c.name;
        EXPECT_TRUE(Find("GameplayController/PictureScrollView/PictureContent/HintPulse")->ActiveSelf()) << c.name;
        // Back to the whole picture for the next case.
        view->ZoomTo(1.0f, Centre(*view->GetGameObject()));
    }
}

TEST_F(PictureHintTest, ZoomsToASmallRegionAndCentresIt) {
    // The stem is a sliver: hard to see at the whole-picture zoom.
    const int stem = LayerIds()[2];
    PaintAllBut({stem});
    // Makes sure that painting did not zoom the view; otherwise the larger scale below would prove
    // nothing about the hint.
    ASSERT_FLOAT_EQ(view->Scale(), 1.0f);
    Tap("GameplayController/HintButton");
    ASSERT_TRUE(hint->LastChoice().has_value());
    EXPECT_EQ(hint->LastChoice()->LayerId, stem);
    EXPECT_TRUE(hint->LastChoice()->HardToSee);
    EXPECT_GT(view->Scale(), 1.0f);
    EXPECT_TRUE(Find("GameplayController/ZoomButton")->GetComponent<PictureZoomController>()->IsZoom());
    const Vector2 at = LayerCentre(stem), centre = Centre(*view->GetGameObject());
    const Rect frame = view->GetRectTransform()->WorldBounds();
    // Across, the stem must be within two percent of the view's width from the middle; for the
    // height it is enough that it lies inside the frame.
    EXPECT_NEAR(at.x, centre.x, frame.width * 0.02f) << "the stem stands in the middle of the view";
    EXPECT_TRUE(frame.Contains(at));
    GameObject* ring = Find("GameplayController/PictureScrollView/PictureContent/HintPulse");
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_TRUE(ring->GetRectTransform()->WorldBounds().Contains(at)) << "the ring is round the stem";
    // Enough frames to outlast the pulse: its total seconds times 61, cut to a whole number, plus
    // five to spare.
    Frames(static_cast<int>(PictureHint::kPulses * PictureHint::kPulseSeconds * 61.0f) + 5);
    EXPECT_FALSE(ring->ActiveSelf()) << "the pulse ends by itself";
}

TEST_F(PictureHintTest, SaysSoWhenNothingIsLeft) {
    PaintAllBut({});
    // Counted after the painting, so that a toast shown earlier is not taken for the hint's
    // answer.
    const std::size_t toasts = Calls("toast", "ShowToast");
    Tap("GameplayController/HintButton");
    EXPECT_FALSE(hint->LastChoice().has_value());
    EXPECT_EQ(Calls("toast", "ShowToast"), toasts + 1);
    EXPECT_FALSE(Find("GameplayController/PictureScrollView/PictureContent/HintPulse")->ActiveSelf());
    EXPECT_FLOAT_EQ(view->Scale(), 1.0f) << "nothing to show, nothing moves";
}

}  // namespace
}  // namespace hueleaf::testing
