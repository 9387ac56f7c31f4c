/*
 * Drives pointers through the event system and checks which buttons and handlers react.
 * PointerDown, PointerMove and PointerUp put input in line; engine.Frame delivers it in order, so
 * the tests send a gesture first, run a frame and then look at the results. A press picks its
 * target from what is drawn under the pointer, a long enough movement turns it into a drag, and a
 * release may become a click. Clicks are counted through plain int pointers handed to MakeButton.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// Follows one pointer like a slider: press, every movement, release.
class PointerLog : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    HUELEAF_COMPONENT(PointerLog)
public:
    std::vector<std::string> calls;
    // Returned by UseDragThreshold, so one component can be tested both ways.
    bool useThreshold = true;
    void OnPointerDown(PointerEventData& e) override { calls.push_back("down " + std::to_string(e.PointerId)); }
    // The cast drops the fraction, which keeps the logged text short and easy to compare.
    void OnDrag(PointerEventData& e) override { calls.push_back("drag " + std::to_string(static_cast<int>(e.Position.x))); }
    void OnPointerUp(PointerEventData& e) override { calls.push_back("up " + std::to_string(e.PointerId)); }
    [[nodiscard]] bool UseDragThreshold() const override { return useThreshold; }
};

class EventSystemTest : public UITestScene {
protected:
    // The base comes first, since the canvas is created in the scene it sets up.
    void SetUp() override {
        UITestScene::SetUp();
        canvas = MakeCanvas("Canvas", 0);
    }
    // Attaches the Button to the object PlaceImage has just made, found again by its name, so
    // names should be unique under one parent. The listener keeps the raw `clicks` pointer; the
    // counter has to live as long as the button can be clicked.
    Button* MakeButton(GameObject* parent, const std::string& name, Rect rect, int* clicks) {
        PlaceImage(parent, name, rect);
        auto* button = parent->FindChild(name)->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    Canvas* canvas = nullptr;
    EventSystem& events() { return EventSystem::Current(); }
};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int clicksA = 0, clicksB = 0;
    MakeButton(canvas->GetGameObject(), "A", {0, 0, 100, 100}, &clicksA);
    MakeButton(canvas->GetGameObject(), "B", {200, 0, 100, 100}, &clicksB);
    // The first case moves about 14 pixels between press and release and still clicks, because
    // both ends lie on A. In the others one end lies elsewhere, so neither button counts.
    const struct {
        const char* name;
        Vector2 press, release;
        int a, b;
    } cases[] = {
        {"on A", {50, 50}, {60, 40}, 1, 0},
        {"A to B", {50, 50}, {250, 50}, 0, 0},
        {"A to nothing", {50, 50}, {500, 500}, 0, 0},
        {"nothing to B", {500, 500}, {250, 50}, 0, 0},
    };
    for (const auto& c : cases) {
        clicksA = clicksB = 0;
        events().PointerDown(0, c.press);
        events().PointerMove(0, c.release);
        events().PointerUp(0, c.release);
        engine.Frame(Engine::kHeadlessStep);
        EXPECT_EQ(clicksA, c.a) << c.name;
        EXPECT_EQ(clicksB, c.b) << c.name;
    }
}

TEST_F(EventSystemTest, ClickOnAGraphicInsideTheButtonReachesTheButton) {
    int clicks = 0;
    Button* button = MakeButton(canvas->GetGameObject(), "Button", {0, 0, 100, 100}, &clicks);
    // The icon covers the tapped point but has no Button of its own, so the click has to be handed
    // up to the parent.
    PlaceImage(button->GetGameObject(), "Icon", {25, 25, 50, 50});
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InteractableFlagsGateClicks) {
    // A click needs the button's own flag and the flag of each enabled group above it. The fourth
    // row differs from the third only in the disabled group, and that alone lets the click
    // through.
    const struct {
        bool button, group, groupEnabled, parentGroup;
        int expected;
    } cases[] = {
        {true, true, true, true, 1},
        {false, true, true, true, 0},
        {true, false, true, true, 0},
        {true, false, false, true, 1},  // a disabled group has no say
        {true, true, true, false, 0},   // any group above counts
    };
    for (const auto& c : cases) {
        GameObject* outer = Place(canvas->GetGameObject(), "Outer", {0, 0, 1080, 1920});
        outer->AddComponent<CanvasGroup>()->SetInteractable(c.parentGroup);
        GameObject* screen = Place(outer, "Screen", {0, 0, 1080, 1920});
        auto* group = screen->AddComponent<CanvasGroup>();
        group->SetInteractable(c.group);
        group->SetEnabled(c.groupEnabled);
        int clicks = 0;
        Button* button = MakeButton(screen, "Button", {0, 0, 100, 100}, &clicks);
        button->SetInteractable(c.button);
        Tap({50, 50});
        EXPECT_EQ(clicks, c.expected) << c.button << c.group << c.groupEnabled << c.parentGroup;
        EXPECT_EQ(button->IsInteractable(), c.expected == 1);
        // Clears the way for the next round, whose screen covers the same area. The listener also
        // points at `clicks`, which ends with this round.
        Object::Destroy(outer);
        engine.Frame(Engine::kHeadlessStep);
    }
}

TEST_F(EventSystemTest, DisabledButtonSwallowsTheClickInsteadOfPassingItUp) {
    int outerClicks = 0, innerClicks = 0;
    Button* outer = MakeButton(canvas->GetGameObject(), "Cell", {0, 0, 300, 300}, &outerClicks);
    Button* inner = MakeButton(outer->GetGameObject(), "Layer", {0, 0, 100, 100}, &innerClicks);
    // The inner button stays the receiver of taps on it even when it cannot react. Otherwise
    // tapping a greyed-out control would trigger whatever lies around it.
    inner->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(outerClicks, 0);
    Tap({200, 200});
    EXPECT_EQ(outerClicks, 1);
}

TEST_F(EventSystemTest, DragInsideAScrollViewCancelsTheClick) {
    GameObject* view = Place(canvas->GetGameObject(), "View", {0, 0, 500, 500});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Unrestricted movement and no inertia make the content follow the pointer one to one, with no
    // clamping at the edges and no drift after release, so its travel can be computed exactly.
    scroll->SetMovement(ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    GameObject* content = Place(view, "Content", {0, 0, 500, 1500});
    scroll->SetContent(content->GetRectTransform());
    int clicks = 0;
    MakeButton(content, "Cell", {0, 0, 500, 200}, &clicks);
    engine.Frame(Engine::kHeadlessStep);

    const float threshold = events().DragThresholdPixels();
    const struct {
        std::vector<float> moves;
        int clicks;
        // In threshold units: the second gesture passes the limit at 1.5 and ends at 5.5, so the
        // content moves 5.5 - 1.5 = 4. The part before the drag began is not made up for by a
        // jump.
        float contentMoved;
    } cases[] = {
        {{threshold * 0.5f, threshold * 0.9f}, 1, 0.0f},
        // The drag starts where the threshold was passed; the content follows from there.
        {{threshold * 1.5f, threshold * 5.5f}, 0, threshold * 4.0f},
    };
    for (const auto& c : cases) {
        clicks = 0;
        // Measured anew per case, as the content stays where the previous gesture left it. The
        // case that scrolls comes last, so the cell still lies under the press point in both.
        const float before = content->GetRectTransform()->Position().y;
        events().PointerDown(0, {100, 100});
        for (float move : c.moves) events().PointerMove(0, {100, 100 + move});
        events().PointerUp(0, {100, 100 + c.moves.back()});
        engine.Frame(Engine::kHeadlessStep);
        EXPECT_EQ(clicks, c.clicks) << "last move " << c.moves.back();
        const float moved = content->GetRectTransform()->Position().y - before;
        EXPECT_NEAR(moved, c.contentMoved, 1e-3) << "last move " << c.moves.back();
    }
}

TEST_F(EventSystemTest, PointersAreFollowedSeparately) {
    int clicksA = 0, clicksB = 0;
    MakeButton(canvas->GetGameObject(), "A", {0, 0, 100, 100}, &clicksA);
    MakeButton(canvas->GetGameObject(), "B", {200, 0, 100, 100}, &clicksB);
    events().PointerDown(1, {50, 50});
    events().PointerDown(2, {250, 50});
    // Releasing pointer 1 must neither end the press of pointer 2 nor click B.
    events().PointerUp(1, {50, 50});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_TRUE(events().IsPointerDown(2));
    events().PointerUp(2, {250, 50});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(events().IsPointerDown(2));
}

TEST_F(EventSystemTest, PressHandlerGetsEveryMovementWhenItSkipsTheThreshold) {
    auto* log = PlaceImage(canvas->GetGameObject(), "Slider", {0, 0, 500, 100})->GetGameObject()->AddComponent<PointerLog>();
    log->useThreshold = false;
    events().PointerDown(0, {10, 50});
    events().PointerMove(0, {12, 50});
    // Both moves wait for the same frame and yet arrive as two drags, so movements are not merged.
    // The slider ends at 500, which shows that the press decides who gets the later moves.
    events().PointerMove(0, {700, 50});  // off the slider: still its pointer
    events().PointerUp(0, {700, 50});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down 0", "drag 12", "drag 700", "up 0"}));

    log->calls.clear();
    log->useThreshold = true;
    events().PointerDown(0, {10, 50});
    // Two pixels stay below the threshold, so this time the handler sees press and release without
    // a drag.
    events().PointerMove(0, {12, 50});
    events().PointerUp(0, {12, 50});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down 0", "up 0"}));
}

TEST_F(EventSystemTest, InputWaitsForTheInputPhase) {
    int clicks = 0;
    MakeButton(canvas->GetGameObject(), "A", {0, 0, 100, 100}, &clicks);
    events().PointerDown(0, {50, 50});
    events().PointerUp(0, {50, 50});
    // Nothing may run inside PointerUp itself. Click listeners are thus called at a fixed point of
    // the frame, and a press and release queued together still make a full click.
    EXPECT_EQ(clicks, 0);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(events().LastPointerPosition().has_value());
    EXPECT_EQ(*events().LastPointerPosition(), (Vector2{50, 50}));
}

TEST_F(EventSystemTest, ButtonDestroyedWhilePressedIsNotClicked) {
    int clicks = 0;
    Button* button = MakeButton(canvas->GetGameObject(), "A", {0, 0, 100, 100}, &clicks);
    events().PointerDown(0, {50, 50});
    // Lets the press reach the button first; the test is about a target that vanishes while held,
    // not one that was never pressed.
    engine.Frame(Engine::kHeadlessStep);
    Object::Destroy(button->GetGameObject());
    events().PointerUp(0, {50, 50});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace hueleaf
