/*
 * Drives canvases through a series of window sizes and checks where they land in screen pixels,
 * which image a tap meets, and what sorting order and state they report. The layout tests share
 * one path: set the screen size, run one engine frame, then read the world bounds. Screen is
 * reached through static calls, so a size set for one case stays in force until the next SetSize.
 * The last tests cover the safe area, nested sorting and the state dump without running a frame
 * themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/StateWriter.h"
#include "engine/ui/OrientationSwitch.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/UIRaycaster.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// TEST_F needs a class named after the suite. The scene helpers come from the base, and gtest
// builds a new fixture object for each test.
class CanvasTest : public UITestScene {};

TEST_F(CanvasTest, RootCanvasLetterboxesTheReferenceLayout) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    // Placed rectangles count y upwards: this 100 x 100 square spans y 1820 to 1920 and so touches
    // the top right corner of the 1080 x 1920 layout.
    GameObject* corner = Place(canvas->GetGameObject(), "Corner", {1080 - 100, 1920 - 100, 100, 100});
    const struct {
        int width, height;
        float scale;
        Rect area;
    } cases[] = {
        {1080, 1920, 1.0f, {0, 0, 1080, 1920}},
        {540, 960, 0.5f, {0, 0, 540, 960}},
        {1080, 2400, 1.0f, {0, 240, 1080, 1920}},         // tall phone: bands above and below
        {1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}},  // landscape window: bands at the sides
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the spare space is split
    // evenly. For 1920 x 1080 that is min(1.778, 0.5625) = 0.5625, so the layout is 1080 * 0.5625
    // = 607.5 wide and starts at (1920 - 607.5) / 2 = 656.25.
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        engine.Frame(Engine::kHeadlessStep);
        EXPECT_FLOAT_EQ(Screen::ReferenceScale(), c.scale);
        const Rect bounds = canvas->GetRectTransform()->WorldBounds();
        EXPECT_NEAR(bounds.x, c.area.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(bounds.y, c.area.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(bounds.width, c.area.width, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(bounds.height, c.area.height, 1e-3) << c.width << "x" << c.height;
        // A reference-layout point maps the same way for the canvas and for driver coordinates.
        const Vector2 screen = Screen::FromReferenceTopLeft({1080 - 50, 50});
        // The square's middle is (1030, 1870) counted from the bottom, which is (1030, 50) counted
        // from the top: the same point as the one given to FromReferenceTopLeft.
        const Vector2 centre = corner->GetRectTransform()->TransformPoint({50, 50});
        EXPECT_NEAR(screen.x, centre.x, 1e-3);
        EXPECT_NEAR(screen.y, centre.y, 1e-3);
        // The way back must undo scale and band offset at every size, so the expected point stays
        // (1030, 50) in all cases.
        const Vector2 back = Screen::ToReferenceTopLeft(screen);
        EXPECT_NEAR(back.x, 1030, 1e-3);
        EXPECT_NEAR(back.y, 50, 1e-3);
    }
}

TEST_F(CanvasTest, ACanvasThatFollowsTheOrientationTakesTheLandscapeLayoutOnlyWiderThanFourToThree) {
    Canvas* fixed = MakeCanvas("Portrait", 0);
    Canvas* turning = MakeCanvas("Turning", 1);
    turning->SetFollowsOrientation(true);
    auto* arranged = turning->GetGameObject()->AddComponent<OrientationSwitch>();
    std::vector<bool> calls;
    arranged->SetArrange([&calls](bool landscape) { calls.push_back(landscape); });
    const struct {
        int width, height;
        bool landscape;
        Rect area;  // of the turning canvas
    } cases[] = {
        {1080, 1920, false, {0, 0, 1080, 1920}},
        {1200, 900, false, {346.875f, 0, 506.25f, 900}},  // 4:3 exactly: still the portrait layout
        {1600, 900, true, {0, 0, 1600, 900}},             // 16:9: the landscape layout fills it
        {1400, 1040, true, {0, 126.25f, 1400, 787.5f}},   // just wider than 4:3: bands above and below
        {2560, 1080, true, {320, 0, 1920, 1080}},         // ultra-wide: bands at the sides
        {1080, 1920, false, {0, 0, 1080, 1920}},
    };
    // Seeded with the portrait call expected from the first frame; this also keeps back() valid in
    // the loop. The six cases reduce to false, true, false.
    std::vector<bool> expectedCalls{false};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        engine.Frame(Engine::kHeadlessStep);
        // The test is strict: 1200 / 900 equals 4:3 and stays portrait, while 1400 / 1040 = 1.346
        // turns. Then the 1920 x 1080 layout scales by 1400 / 1920 = 0.729, giving a height of
        // 787.5 and bands of (1040 - 787.5) / 2 = 126.25.
        EXPECT_EQ(Screen::IsLandscape(), c.landscape);
        const Rect bounds = turning->GetRectTransform()->WorldBounds();
        EXPECT_NEAR(bounds.x, c.area.x, 1e-2);
        EXPECT_NEAR(bounds.y, c.area.y, 1e-2);
        EXPECT_NEAR(bounds.width, c.area.width, 1e-2);
        EXPECT_NEAR(bounds.height, c.area.height, 1e-2);
        // The other canvas keeps the portrait layout, letterboxed.
        EXPECT_NEAR(fixed->GetRectTransform()->WorldBounds().height / 1920.0f, Screen::ReferenceScale(), 1e-4);
        EXPECT_EQ(arranged->IsLandscape(), c.landscape);
        // Adds an entry only when the orientation changes, so resizing within one orientation must
        // not call the arrange function again.
        if (expectedCalls.back() != c.landscape) expectedCalls.push_back(c.landscape);
    }
    EXPECT_EQ(calls, expectedCalls) << "arranged once at the start and once on every turn, never more";
}

TEST_F(CanvasTest, AScreenFillCoversTheBandsTheLetterboxedCanvasLeavesAtEveryShape) {
    // A portrait dialog over a canvas that turns with the screen.
    Canvas* dialog = MakeCanvas("Dialog", 6);
    // Starts at 10 x 10, so bounds that match the screen can only come from the ScreenFill.
    Image* veil = PlaceImage(dialog->GetGameObject(), "Veil", {0, 0, 10, 10});
    veil->GetGameObject()->AddComponent<ScreenFill>();
    Canvas* wide = MakeCanvas("Wide", 5);
    wide->SetFollowsOrientation(true);
    Image* backdrop = PlaceImage(wide->GetGameObject(), "Backdrop", {0, 0, 10, 10});
    backdrop->GetGameObject()->AddComponent<ScreenFill>();
    const struct {
        int width, height;
        Rect veil, backdrop;
    } cases[] = {
        // Portrait: each fills its canvas and the bands above and below it.
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        {1080, 2400, {0, 0, 1080, 2400}, {0, 0, 1080, 2400}},
        // Landscape: both cover the whole screen.
        {1600, 900, {0, 0, 1600, 900}, {0, 0, 1600, 900}},
        {2560, 1080, {0, 0, 2560, 1080}, {0, 0, 2560, 1080}},
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
    };
    // The last case returns to the first size, so a fill that grew for the landscape windows has
    // to shrink again.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        engine.Frame(Engine::kHeadlessStep);
        // At 1600 x 900 the dialog's own layout is only 506.25 wide, starting at x 546.875, so the
        // veil must reach well outside its canvas, while the backdrop's canvas already fills the
        // screen.
        for (const auto& [image, expected] : {std::pair{veil, c.veil}, std::pair{backdrop, c.backdrop}}) {
            const Rect bounds = image->GetRectTransform()->WorldBounds();
            EXPECT_NEAR(bounds.x, expected.x, 0.05);
            EXPECT_NEAR(bounds.y, expected.y, 0.05);
            EXPECT_NEAR(bounds.width, expected.width, 0.05);
            EXPECT_NEAR(bounds.height, expected.height, 0.05);
        }
        // A tap at the screen's left edge, beside the portrait layout in landscape, meets the
        // dialog's veil, not the screen under the dialog.
        const auto hits = UIRaycaster::RaycastAll({1.0f, static_cast<float>(c.height) / 2.0f});
        ASSERT_FALSE(hits.empty());
        // Both images cover this point; the veil comes first because its canvas has order 6
        // against 5.
        EXPECT_EQ(hits.front().gameObject, veil->GetGameObject());
    }
}

TEST_F(CanvasTest, SetSizeResetsTheSafeAreaToTheWholeScreen) {
    Screen::SetSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 1700}));
    // A custom safe area therefore has to be set after the size, or it is lost.
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));
}

TEST_F(CanvasTest, NestedCanvasDrawsInItsParentsOrderUnlessItOverrides) {
    Canvas* root = MakeCanvas("Root", 3);
    auto* nested = Place(root->GetGameObject(), "Screen", {0, 0, 10, 10})->AddComponent<Canvas>();
    // The order is stored but has no effect yet: the nested canvas still reports its parent's 3
    // until overriding is switched on.
    nested->SetSortingOrder(9);
    EXPECT_EQ(nested->ParentCanvas(), root);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->EffectiveSortingOrder(), 9);
    // A nested canvas keeps the layout its parent gives it; only roots fit the screen.
    EXPECT_EQ(nested->GetRectTransform()->WorldBounds(), (Rect{0, 0, 10, 10}));
}

TEST_F(CanvasTest, DumpReportsDrawnFlagAndOrder) {
    Canvas* canvas = MakeCanvas("Root", 4);
    canvas->SetEnabled(false);
    nlohmann::ordered_json state;
    StateWriter writer(state);
    canvas->DescribeState(writer);
    // Compares the whole object, so an extra or missing key fails too, and ordered_json also keeps
    // the keys in the order they were written.
    EXPECT_EQ(state, (nlohmann::ordered_json{{"enabled", false}, {"sortingOrder", 4}}));
}

}  // namespace
}  // namespace hueleaf
