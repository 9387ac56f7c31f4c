/*
 * Checks how a ScrollRect moves a long list through positions set from code, drags, flicks and the
 * wheel. The fixture shows the top of a 1500-high list in a 500-high viewport, so the list's top
 * edge lies between world y 500 at the start and 1500 at the end. Tests read that edge through
 * ContentTop after running frames; a larger value means further down the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// A 500 x 500 viewport at the screen's lower left over a 500 x 1500 list pivoted at its top.
class ScrollRectTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        GameObject* viewObject = Place(MakeCanvas("Canvas", 0)->GetGameObject(), "View", {0, 0, 500, 500});
        viewObject->AddComponent<Image>();
        scroll = viewObject->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = GameObject::Create("Content", viewObject)->GetRectTransform();
        // The anchors stretch the list along the viewport's top edge. Its width follows the
        // viewport, and with the pivot also at the top an anchored y of 0 lines both top edges up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1500});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p); });
        engine.Frame(Engine::kHeadlessStep);
    }
    float ContentTop() const { return content->WorldBounds().yMax(); }
    // The first move reaches the drag threshold before the listed positions are followed. A frame
    // runs after each of them so that the scroll velocity can build up from movement over time.
    // The list must not be empty, because its last entry is also where the finger lifts.
    void Drag(float fromY, const std::vector<float>& toY) {
        EventSystem& events = EventSystem::Current();
        events.PointerDown(0, {250, fromY});
        events.PointerMove(0, {250, fromY + events.DragThresholdPixels()});
        for (float y : toY) {
            events.PointerMove(0, {250, y});
            engine.Frame(Engine::kHeadlessStep);
        }
        events.PointerUp(0, {250, toY.back()});
        engine.Frame(Engine::kHeadlessStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Engine::kHeadlessStep);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentEdgesOntoTheViewport) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // top of the list showing
    // The list can travel 1500 - 500 = 1000 units, so its top is at 500 + (1 - position) * 1000.
    // Position 0.5 gives 1000.
    const struct {
        float position, contentTop;
    } cases[] = {{0.0f, 1500.0f}, {0.5f, 1000.0f}, {1.0f, 500.0f}};
    for (const auto& c : cases) {
        scroll->SetNormalizedPosition({0.5f, c.position});
        EXPECT_NEAR(ContentTop(), c.contentTop, 1e-3) << c.position;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-5);
        ASSERT_FALSE(reported.empty());
        EXPECT_NEAR(reported.back().y, c.position, 1e-5);
    }
}

TEST_F(ScrollRectTest, ContentThatFitsReadsTheMiddleAndIgnoresSetting) {
    // At 300 high the list is shorter than the viewport and has no range to scroll, so a requested
    // position leaves it at the top.
    content->SetSizeDelta({0, 300});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    scroll->SetNormalizedPosition({0.5f, 0.0f});
    EXPECT_FLOAT_EQ(ContentTop(), 500.0f);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEdge) {
    // With inertia off, movement after the release can come from the elastic spring alone.
    scroll->SetInertia(false);
    const struct {
        ScrollRect::MovementType type;
        float whileHeldMin, whileHeldMax, settled;
    } cases[] = {
        // Pulled 200 down past the top: elastic shows part of the gap and springs back, clamped
        // shows none.
        {ScrollRect::MovementType::Elastic, 300.0f, 500.0f, 500.0f},
        {ScrollRect::MovementType::Clamped, 500.0f, 500.0f, 500.0f},
        {ScrollRect::MovementType::Unrestricted, 300.0f, 300.0f, 300.0f},
    };
    for (const auto& c : cases) {
        scroll->SetMovement(c.type);
        // Start each case from the top of the list, so that the previous drag has no influence.
        scroll->SetNormalizedPosition({0.5f, 1.0f});
        EventSystem& events = EventSystem::Current();
        const float start = 400.0f;
        events.PointerDown(0, {250, start});
        // The drag begins at the threshold and the 200 units after it move the list. Unrestricted
        // content follows them in full, from 500 down to 300.
        events.PointerMove(0, {250, start - events.DragThresholdPixels()});
        events.PointerMove(0, {250, start - events.DragThresholdPixels() - 200});
        engine.Frame(Engine::kHeadlessStep);
        EXPECT_GE(ContentTop(), c.whileHeldMin - 1e-3) << static_cast<int>(c.type);
        EXPECT_LE(ContentTop(), c.whileHeldMax + 1e-3) << static_cast<int>(c.type);
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_GT(ContentTop(), 300.0f);  // does not follow the finger one to one
            EXPECT_LT(ContentTop(), 500.0f);
        }
        events.PointerUp(0, {250, 100});
        // The elastic list gets these frames to spring back; the other two types must stay where
        // they were while held.
        Frames(61);
        EXPECT_NEAR(ContentTop(), c.settled, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollRectTest, InertiaKeepsAFlickMovingAndSlowsItDown) {
    scroll->SetMovement(ScrollRect::MovementType::Clamped);
    // The finger moves up 30 units per frame, which pulls the list up and leaves it with an upward
    // speed at release.
    Drag(100, {130, 160, 190, 220});
    const float released = ContentTop();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    Frames(5);
    EXPECT_GT(ContentTop(), released);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(600);
    // The speed has to reach exactly zero, so coasting must really finish and not just become very
    // slow.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(ContentTop(), 1500.0f + 1e-3);  // coasting stops at the end of the list
}

TEST_F(ScrollRectTest, WheelStepsStopAtTheEnds) {
    scroll->SetScrollSensitivity(100);
    EventSystem& events = EventSystem::Current();
    // Three notches at a sensitivity of 100 move the list by 300, from 500 to 800. The later,
    // larger turns would overshoot by far and have to stop exactly at 1500 and 500.
    events.Wheel({0, -3}, {250, 250}, false);  // towards the user: further down the list
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_NEAR(ContentTop(), 800.0f, 1e-3);
    events.Wheel({0, -30}, {250, 250}, false);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_NEAR(ContentTop(), 1500.0f, 1e-3);
    events.Wheel({0, 50}, {250, 250}, false);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_NEAR(ContentTop(), 500.0f, 1e-3);
}

}  // namespace
}  // namespace hueleaf
