/*
 * Checks zooming and panning of content inside a PinchZoomView, driven by direct ZoomTo calls and
 * by pointer, wheel and gesture events sent to the EventSystem. The fixture lays 1000 x 1000
 * content exactly over a view of the same size, with a button in it to count clicks and a listener
 * to record reported scales. Tests queue input, run a frame so that it is handled, and then
 * compare scale, world bounds and clicks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PinchZoomView.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

class PinchZoomViewTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        Canvas* canvas = MakeCanvas("Canvas", 0);
        GameObject* viewObject = Place(canvas->GetGameObject(), "View", {0, 0, 1000, 1000});
        view = viewObject->AddComponent<PinchZoomView>();
        view->SetMinScale(1.0f);
        view->SetMaxScale(3.0f);
        // Without inertia the content stays where the finger left it, so positions after a release
        // can be predicted.
        view->SetInertia(false);
        view->SetMovement(ScrollRect::MovementType::Clamped);
        content = GameObject::Create("Content", viewObject)->GetRectTransform();
        content->SetSizeDelta({1000, 1000});  // centred in the view, pivot in its middle
        // This image covers the whole content and gives pointers something to hit outside the
        // cell.
        content->GetGameObject()->AddComponent<Image>();
        view->SetContent(content);
        Image* cell = PlaceImage(content->GetGameObject(), "Cell", {400, 400, 100, 100});  // world 400..500
        cell->GetGameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        view->ScaleChanged.AddListener([this](Vector3 s) { scales.push_back(s); });
        engine.Frame(Engine::kHeadlessStep);
    }
    PinchZoomView* view = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    std::vector<Vector3> scales;
};

TEST_F(PinchZoomViewTest, ZoomKeepsTheContentPointUnderTheCentreAndClampsTheScale) {
    // Holding a point still can pull the content's edges into the view, and clamping would then
    // shift it. Unrestricted movement leaves the fixed point as the one thing being measured.
    view->SetMovement(ScrollRect::MovementType::Unrestricted);
    const struct {
        float requested;
        Vector2 center;
        float expected;
    } cases[] = {
        {2.0f, {250, 250}, 2.0f},
        {2.5f, {900, 100}, 2.5f},
        {10.0f, {500, 500}, 3.0f},
        {0.2f, {700, 300}, 1.0f},
    };
    // The cases build on each other, going from scale 1 to 2, 2.5, 3 and back to 1. The last two
    // ask for values outside the 1 to 3 range and get the nearest limit.
    for (const auto& c : cases) {
        // Remember which content point lies under the centre before the zoom; mapping the same
        // local point back to world space afterwards must give the centre again.
        const Vector2 local = content->InverseTransformPoint(c.center);
        view->ZoomTo(c.requested, c.center);
        EXPECT_FLOAT_EQ(view->Scale(), c.expected) << c.requested;
        EXPECT_EQ(content->LocalScale(), (Vector3{c.expected, c.expected, c.expected}));
        const Vector2 after = content->TransformPoint(local);
        EXPECT_NEAR(after.x, c.center.x, 1e-2) << c.requested;
        EXPECT_NEAR(after.y, c.center.y, 1e-2) << c.requested;
        ASSERT_FALSE(scales.empty());
        EXPECT_FLOAT_EQ(scales.back().x, c.expected);
    }
}

TEST_F(PinchZoomViewTest, ZoomWithoutChangeRaisesNothing) {
    // The request is clamped to 1, which equals the current scale, so listeners are not told.
    view->ZoomTo(0.5f, {500, 500});  // already at the minimum
    EXPECT_TRUE(scales.empty());
}

TEST_F(PinchZoomViewTest, ClampedContentStaysOverTheViewportWhenZoomingOut) {
    view->ZoomTo(2.0f, {0, 0});
    // After the first zoom the content spans 0..2000. Halving it about (1000, 1000) alone would
    // put it at 500..1500 on both axes; clamping brings it back to 0..1000.
    view->ZoomTo(1.0f, {1000, 1000});  // about a corner: would leave half the view empty
    EXPECT_EQ(content->WorldBounds(), (Rect{0, 0, 1000, 1000}));
}

TEST_F(PinchZoomViewTest, TwoFingersPinchWithoutClickingAndOneFingerPans) {
    EventSystem& events = EventSystem::Current();
    events.PointerDown(1, {450, 450});  // on the cell
    // The second finger turns the press on the cell into a pinch, so lifting both fingers must not
    // count as a click even though finger 1 never moved.
    events.PointerDown(2, {550, 450});
    events.PointerMove(2, {650, 450});  // spread 100 -> 200
    events.PointerUp(2, {650, 450});
    events.PointerUp(1, {450, 450});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FLOAT_EQ(view->Scale(), 2.0f);
    EXPECT_EQ(clicks, 0);
    // One finger move gives one report; pressing and lifting fingers add none.
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0], (Vector3{2, 2, 2}));

    // A finger left from a pinch joins a new finger in the next one.
    events.PointerDown(1, {400, 500});
    events.PointerDown(2, {600, 500});
    // Finger 1 stays down at x 400. Finger 3 then starts a new pinch with a spread of 100, and
    // closing it to 50 halves the scale from 2 to 1.
    events.PointerUp(2, {600, 500});
    events.PointerDown(3, {500, 500});
    events.PointerMove(3, {450, 500});  // spread 100 -> 50
    events.PointerUp(3, {450, 500});
    events.PointerUp(1, {400, 500});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FLOAT_EQ(view->Scale(), 1.0f);
    EXPECT_EQ(clicks, 0);

    // Pan: the zoomed content follows one finger, then stops at its edge.
    const Rect before = content->WorldBounds();
    const float threshold = events.DragThresholdPixels();
    events.PointerDown(1, {500, 500});
    // This move exceeds the drag threshold so that panning begins; the expectation below counts
    // the 100 units of the next move.
    events.PointerMove(1, {500 + threshold * 2, 500});
    events.PointerMove(1, {500 + threshold * 2 + 100, 500});
    engine.Frame(Engine::kHeadlessStep);
    // Clamped content may not pull its left edge to the right of the view's, hence the upper limit
    // of 0.
    EXPECT_NEAR(content->WorldBounds().x, std::min(0.0f, before.x + 100), 1e-2);
    events.PointerMove(1, {1900, 500});
    events.PointerUp(1, {1900, 500});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_NEAR(content->WorldBounds().x, 0.0f, 1e-2);
}

TEST_F(PinchZoomViewTest, TapStillReachesTheContentsButtonsWhenZoomed) {
    Tap({320, 320});
    EXPECT_EQ(clicks, 0);  // outside the cell at scale 1
    // Zooming about (500, 500) doubles distances from that point: the cell's edge at 400 moves to
    // 300 and the edge at 500 stays.
    view->ZoomTo(2.0f, {500, 500});  // the cell now covers 300..500
    Tap({320, 320});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PinchZoomViewTest, WheelWithCtrlAndTrackpadGesturesZoomAboutThePointer) {
    EventSystem& events = EventSystem::Current();
    // The last argument says that ctrl is held. One notch from scale 1 multiplies by the wheel
    // step, so the result equals the step itself.
    events.Wheel({0, 1}, {500, 500}, true);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FLOAT_EQ(view->Scale(), view->WheelZoomStep());
    // A trackpad gesture carries a factor that is applied on top of the current scale.
    events.Zoom(1.5f, {500, 500});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FLOAT_EQ(view->Scale(), view->WheelZoomStep() * 1.5f);
    events.Wheel({0, 1}, {500, 500}, false);  // a plain wheel scrolls instead
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FLOAT_EQ(view->Scale(), view->WheelZoomStep() * 1.5f);
}

}  // namespace
}  // namespace hueleaf
