/*
 * Checks the colouring screen as laid out at run time: the ring on the shade row, the controls
 * hint against the eraser notice, control placement over several window sizes, and the done
 * button's invitation. The tests open the scene through the fixture, act by taps, presses and
 * drags, let frames pass, then read bounds and state back from objects found by path. Window size
 * is changed by a scoped object, so its lifetime decides which layout is being measured. The
 * control and picture paths are shared between the size test and the turning test.
 */
#include "game/scenes/GameplaySceneLayout.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/UIManager.h"
#include "game/lobby/CompleteView.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycaster.h"
#include "game/painting/ControlsHint.h"
#include "game/painting/VariantColorButton.h"
#include "tests/game/painting/GameplayScene.h"
#include "tests/game/scenes/ScreenOfSize.h"

namespace hueleaf {
namespace {

// Adds a count of highlighted shades, so a test can tell no ring from one ring or from several
// left on by mistake.
class GameplaySceneLayoutTest : public testing::GameplayScene {
protected:
    // Sums the highlight flags as 0 or 1 over the row's direct children, passing over children
    // without a shade button. A row with no shades gives 0.
    [[nodiscard]] int RingedShades() {
        int ringed = 0;
        for (const auto& child : Find("GameplayController/ShadeRow")->Children())
            if (auto* shade = child->GetComponent<VariantColorButton>()) ringed += shade->IsHighlighted();
        return ringed;
    }
};

TEST_F(GameplaySceneLayoutTest, AShadeMadeOnTheSliderTakesTheRingOffTheRow) {
    SkipTutorial();
    Open();
    PickShade(3);
    // Proves that a ring is there to lose; without it the 0 expected after the drag would also
    // pass on a row that had shown no ring.
    ASSERT_EQ(RingedShades(), 1);
    // Taken before the press, so press, drag and release share one starting point. The drag ends
    // 150 to the right at the same height.
    const Vector2 centre = Centre(*Find("GameplayController/ColorSlider"));
    PressAt(centre);
    DragTo({centre.x + 150.0f, centre.y});
    ReleaseAt({centre.x + 150.0f, centre.y});
    EXPECT_EQ(RingedShades(), 0) << "the colour is no longer the ringed shade";
    // Picking from the row again has to bring back exactly one ring, so the drag must not leave
    // the row unable to show it.
    PickShade(5);
    EXPECT_EQ(RingedShades(), 1);
}

// Strict comparisons, so rectangles that merely share an edge do not overlap: spans 0 to 10 and 10
// to 20 fail at 10 < 10. Neighbours may therefore be laid out flush.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(GameplaySceneLayoutTest, TheControlsHintWaitsWhileTheEraserNoticeIsUp) {
    SkipTutorial();
    Open();
    GameObject* hint = Find("GameplayController/ControlsHint");
    GameObject* notice = Find("GameplayController/EraseModePopup");
    ASSERT_TRUE(hint->ActiveSelf()) << "a first colouring screen shows the hint";
    // Whatever is up, the two never show over one another; the hint is seen whenever it may be.
    struct Step {
        const char* what;
        bool noticeUp;
    };
    // The steps build on one another, as the same button is tapped in each pass and the eraser's
    // state carries over. The last step leaves the notice up, which the hidden-hint tap after the
    // loop relies on.
    for (const Step& step : {Step{"eraser on", true}, Step{"eraser off", false}, Step{"on again", true}}) {
        SCOPED_TRACE(step.what);
        Tap("GameplayController/TopBar/EraseButton");
        Frames(1);
        ASSERT_EQ(notice->ActiveSelf(), step.noticeUp);
        // Being active is not enough to be seen: the hint may stay active with an alpha of 0. Both
        // are tested, so either way of hiding counts.
        const bool hintShows = hint->ActiveInHierarchy() && hint->GetComponent<CanvasGroup>()->Alpha() > 0.0f;
        EXPECT_EQ(hintShows, !step.noticeUp);
        // Both can be up here only if the expectation above has already failed; the test goes on,
        // to tell whether they also collide on screen.
        if (hintShows && notice->ActiveSelf()) {
            EXPECT_FALSE(Overlap(hint->GetRectTransform()->WorldBounds(), notice->GetRectTransform()->WorldBounds()));
        }
    }
    // Hidden, it takes no taps: a tap there does not put it away for good.
    TapAt(Centre(*hint));
    // The active flag is what a real dismissal clears, as the last line of this test shows, so it
    // must survive a tap made while the hint is invisible.
    EXPECT_TRUE(hint->ActiveSelf());
    // Turns the eraser off again, so the notice goes and the hint must return at full alpha, no
    // longer waiting.
    Tap("GameplayController/TopBar/EraseButton");
    Frames(1);
    EXPECT_FALSE(hint->GetComponent<ControlsHint>()->IsWaiting());
    EXPECT_EQ(hint->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    Tap("GameplayController/ControlsHint");
    EXPECT_FALSE(hint->ActiveSelf()) << "shown again, a tap puts it away";
}

// The colouring screen's controls, found by the same paths in either orientation.
const std::vector<std::string> kControls{
    "GameplayController/TopBar/BackButton",  "GameplayController/TopBar/UndoButton",
    "GameplayController/TopBar/EraseButton", "GameplayController/TopBar/ResetButton",
    "GameplayController/TopBar/SaveButton",  "GameplayController/ZoomButton",
    "GameplayController/ColorGroupRow",      "GameplayController/ShadeRow",
    "GameplayController/SwatchRing",         "GameplayController/ColorSlider",
    "GameplayController/ControlsHint",
};
constexpr const char* kPicture = "GameplayController/PictureScrollView";
// The screen's children that are the picture or span the whole screen.
const std::set<std::string> kPictureOrWholeScreen{"Background", "PictureCard", "PictureScrollView", "TutorialManager",
                                                  "PaintFx"};

TEST_F(GameplaySceneLayoutTest, NoControlCoversThePictureOrTheBannerStripAndWideWindowsPutThePictureLeft) {
    SkipTutorial();
    // The sizes bracket the switch between layouts: 1200 x 900 is exactly 4:3 (1.333) and stays
    // portrait, while 1400 x 1040 (1.346) is just past it and must be landscape.
    const struct {
        const char* what;
        int width, height;
        bool landscape;
    } cases[] = {{"phone", 1080, 1920, false},
                 {"small phone", 360, 640, false},
                 {"4:3", 1200, 900, false},
                 {"16:9", 1600, 900, true},
                 {"ultra-wide", 2560, 1080, true},
                 {"just wider than 4:3", 1400, 1040, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Open(), so the screen is opened at this size. It lives for one pass of the
        // loop, and the next case sets its own.
        testing::ScreenOfSize screen(c.width, c.height);
        Open();
        // The banner's strip: the bottom 160 units of the portrait layout as the ad layer lays it.
        const float strip = Screen::ReferenceRect().y + 160.0f * Screen::ReferenceScale();
        // World y grows upwards, so the lower edge is held against the strip and the upper one
        // against the window's height. Edges that touch a limit still count as inside.
        auto inside = [&](const Rect& r) {
            return r.x >= 0.0f && r.xMax() <= static_cast<float>(c.width) && r.y >= strip &&
                   r.yMax() <= static_cast<float>(c.height);
        };
        const Rect picture = Find(kPicture)->GetRectTransform()->WorldBounds();
        EXPECT_TRUE(inside(picture));
        if (c.landscape) {
            // The side the picture would have in the portrait layout at this window: the card less
            // the inset on both sides, in pixels. Landscape must beat it, or the wide layout would
            // gain the player nothing.
            const float portraitSide = (GameplaySceneLayout::kCardSize - 2.0f * GameplaySceneLayout::kViewportInset) *
                                       Screen::ReferenceScale();
            EXPECT_GT(picture.height, portraitSide) << "larger than the portrait layout would show it";
        }
        // Every control of the screen, the top bar's one by one, a control added later too.
        std::vector<GameObject*> controls;
        // Walks the live children instead of kControls, so a new control is checked without being
        // listed. Names are matched against direct children, and the top bar is opened up because
        // its buttons are what must keep clear.
        for (const auto& child : Find("GameplayController")->Children()) {
            if (kPictureOrWholeScreen.count(child->GetName()) != 0) continue;
            if (child->GetName() == "TopBar") {
                for (const auto& button : child->Children()) controls.push_back(button.get());
            } else {
                controls.push_back(child.get());
            }
        }
        // Guards against a walk that finds too little and passes for want of anything to check;
        // the list has 11 entries, and more controls are welcome.
        EXPECT_GE(controls.size(), kControls.size());
        for (GameObject* control : controls) {
            SCOPED_TRACE(control->Path());
            const Rect bounds = control->GetRectTransform()->WorldBounds();
            // The palette's paper alone runs down to the bottom, under the banner.
            if (control->GetName() != "PaletteTray") {
                EXPECT_TRUE(inside(bounds));
            }
            // Holds for the palette's tray too: it is excused from the strip, not from keeping off
            // the picture.
            EXPECT_FALSE(Overlap(bounds, picture));
            if (c.landscape) {
                // In landscape the controls start at or beyond the picture's right edge, which is
                // stricter than not overlapping, since a control above or below the picture would
                // fail.
                EXPECT_GE(bounds.x, picture.xMax());
            }
        }
        // The picture still paints where it is tapped.
        const int id = LayerIds().front();
        PickShade(4);
        TapLayer(id);
        EXPECT_EQ(LayerColor(id), Shade(0, 4));
    }
}

TEST_F(GameplaySceneLayoutTest, TurningTheWindowLaysTheScreenOutAgainAndBackExactly) {
    SkipTutorial();
    Open();
    std::vector<std::string> paths = kControls;
    paths.push_back(kPicture);
    paths.push_back("GameplayController/PictureCard");
    paths.push_back("GameplayController/PaletteTray");
    // Reads the places afresh at each call, so the same lambda serves before, during and after the
    // turn.
    auto where = [&] {
        std::map<std::string, Rect> places;
        for (const std::string& path : paths) {
            const Rect world = Find(path)->GetRectTransform()->WorldBounds();
            // In the canvas's own units, so that the two screen sizes compare.
            const float scale = 1.0f / Screen::LayoutScale(true);
            places[path] = {world.x * scale, world.y * scale, world.width * scale, world.height * scale};
        }
        return places;
    };
    const std::map<std::string, Rect> portrait = where();
    {
        // The wide window lasts until the closing brace; the frames after the changes let the
        // screen lay itself out before its bounds are read.
        testing::ScreenOfSize wide(1600, 900);
        Frames(1);
        const std::map<std::string, Rect> landscape = where();
        // Shows that the layout really changed in between; otherwise the comparison at the end
        // would pass on a screen that ignored the turn.
        EXPECT_LT(landscape.at(kPicture).xMax(), landscape.at("GameplayController/ShadeRow").x);
        EXPECT_NE(landscape.at("GameplayController/TopBar/SaveButton").x, portrait.at("GameplayController/TopBar/SaveButton").x);
    }
    Frames(1);
    const std::map<std::string, Rect> again = where();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Rect& before = portrait.at(path);
        const Rect& after = again.at(path);
        // Compared with a small tolerance, since dividing by the scale leaves float rounding,
        // while a drift from a layout that adds to its last result would show.
        EXPECT_NEAR(after.x, before.x, 0.01f);
        EXPECT_NEAR(after.y, before.y, 0.01f);
        EXPECT_NEAR(after.width, before.width, 0.01f);
        EXPECT_NEAR(after.height, before.height, 0.01f);
    }
}

// After the last region the done button invites the press: it swells and settles until pressed,
// and the press still opens the completion screen at once, the button back at its own size.
TEST_F(GameplaySceneLayoutTest, TheLastRegionLeadsThePlayerToTheDoneButton) {
    SkipTutorial();
    Open();
    RectTransform* done = Find("GameplayController/TopBar/SaveButton")->GetRectTransform();
    const std::vector<int> ids = LayerIds();
    // Leaves out the last region. Writing the bound as i + 1 < size avoids the unsigned wrap that
    // size - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) TapLayer(ids[i]);
    // Gives a premature invitation time to show itself before the scale is read.
    Advance(0.3);
    EXPECT_FLOAT_EQ(done->LocalScale().x, 1.0f) << "nothing invites before the picture is done";
    TapLayer(ids.back());
    // The peak over 60 frames is kept because the button swells and settles: a single reading
    // could fall where it is back near 1.
    float largest = 1.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        largest = std::max(largest, done->LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "the done button swells once the last region is coloured";
    Tap("GameplayController/TopBar/SaveButton");
    EXPECT_TRUE(UIManager::Instance()->GetView<CompleteView>()->IsShowing());
    // The press may land in mid-swell, so the size must be put back by the press itself and not by
    // the end of a cycle.
    EXPECT_FLOAT_EQ(done->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace hueleaf
