#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/StateWriter.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

class CanvasTest : public UITestScene {};

TEST_F(CanvasTest, RootCanvasLetterboxesTheReferenceLayout) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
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
        const Vector2 centre = corner->GetRectTransform()->TransformPoint({50, 50});
        EXPECT_NEAR(screen.x, centre.x, 1e-3);
        EXPECT_NEAR(screen.y, centre.y, 1e-3);
        const Vector2 back = Screen::ToReferenceTopLeft(screen);
        EXPECT_NEAR(back.x, 1030, 1e-3);
        EXPECT_NEAR(back.y, 50, 1e-3);
    }
}

TEST_F(CanvasTest, SetSizeResetsTheSafeAreaToTheWholeScreen) {
    Screen::SetSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 1700}));
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));
}

TEST_F(CanvasTest, NestedCanvasDrawsInItsParentsOrderUnlessItOverrides) {
    Canvas* root = MakeCanvas("Root", 3);
    auto* nested = Place(root->GetGameObject(), "Screen", {0, 0, 10, 10})->AddComponent<Canvas>();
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
    EXPECT_EQ(state, (nlohmann::ordered_json{{"enabled", false}, {"sortingOrder", 4}}));
}

}  // namespace
}  // namespace hueleaf
