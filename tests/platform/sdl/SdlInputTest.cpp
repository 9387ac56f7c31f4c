/*
 * Turns SDL mouse and touch events into numbered pointers of the event system. The helpers build
 * bare events, the input object translates them using the window geometry and queues the result,
 * and the event system updates its pointer state when the queue is processed. Pointer 0 is the
 * mouse, and fingers get numbers from 1 up. Handle returns false for an event it does not use,
 * which the tests for ignored input check directly.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace hueleaf {
namespace {

// A 540 x 960 window on a display with two pixels per point.
const SdlInput::Geometry kHighDpi{540, 960, 1080, 1920};

// Coordinates are window points counted from the top left, not pixels. A which of 0 stands for a
// real mouse here, in contrast to SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1, so x and y here are not points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlInputTest : public ::testing::Test {
protected:
    Engine engine;
    // Taken after the engine member is constructed, because members are initialised in the order
    // they are declared.
    EventSystem& events = EventSystem::Current();
    // Touch device 1 is a touch screen, 2 a trackpad.
    SdlInput input{[](SDL_TouchID touch) { return touch == 1; }};

    // Handling alone does not change what IsPointerDown reports; the queue has to be processed as
    // well.
    void Feed(const SDL_Event& event) {
        input.Handle(event, events, kHighDpi);
        events.ProcessQueue();
    }
};

TEST(SdlInputGeometryTest, MapsWindowPointsToScreenPixelsWithYUp) {
    const struct {
        SdlInput::Geometry geometry;
        float x, y;
        Vector2 expected;
    } cases[] = {
        {{540, 960, 540, 960}, 0, 0, {0.5f, 959.5f}},          // top-left point, one pixel per point
        {{540, 960, 540, 960}, 539, 959, {539.5f, 0.5f}},      // bottom-right point
        {kHighDpi, 0, 0, {1.0f, 1919.0f}},                     // two pixels per point: the centre of the 2 x 2 block
        {kHighDpi, 270, 480, {541.0f, 959.0f}},
    };
    // A point maps to its centre, is scaled, and then y is flipped. For (270, 480) at two pixels
    // per point, x is 270.5 * 2 = 541 and y is 1920 - 480.5 * 2 = 959.
    for (const auto& c : cases) {
        const Vector2 screen = SdlInput::ToScreen(c.x, c.y, c.geometry);
        EXPECT_FLOAT_EQ(screen.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(screen.y, c.expected.y) << c.x << "," << c.y;
    }
    // Touch fractions are already continuous, so no half point is added: 0.25 * 1080 = 270 and
    // 1920 - 0.25 * 1920 = 1440.
    const Vector2 touch = SdlInput::TouchToScreen(0.25f, 0.25f, kHighDpi);
    EXPECT_FLOAT_EQ(touch.x, 270.0f);
    EXPECT_FLOAT_EQ(touch.y, 1440.0f);
}

TEST_F(SdlInputTest, LeftMouseButtonIsPointerZero) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_TRUE(events.IsPointerDown(0));
    ASSERT_TRUE(events.LastPointerPosition());
    // Point 200 has its centre at 200.5, which is 401 pixels from the top.
    EXPECT_FLOAT_EQ(events.LastPointerPosition()->y, 1920.0f - 401.0f);
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    EXPECT_FALSE(events.IsPointerDown(0));
}

TEST_F(SdlInputTest, IgnoresOtherButtonsAndTheMouseThatTouchesImitate) {
    EXPECT_FALSE(input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), events, kHighDpi));
    // SDL can repeat a touch as a mouse event; taking both would press two pointers for one
    // finger.
    EXPECT_FALSE(input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), events, kHighDpi));
    events.ProcessQueue();
    EXPECT_FALSE(events.IsPointerDown(0));
}

TEST_F(SdlInputTest, EachFingerOnATouchScreenIsItsOwnPointer) {
    Feed(Finger(SDL_FINGERDOWN, 77, 0.2f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 99, 0.8f, 0.5f));
    // SDL's finger ids are arbitrary, so 77 becomes pointer 1 and 99 becomes pointer 2 in order of
    // arrival.
    EXPECT_TRUE(events.IsPointerDown(1));
    EXPECT_TRUE(events.IsPointerDown(2));
    EXPECT_FALSE(events.IsPointerDown(0));
    Feed(Finger(SDL_FINGERUP, 77, 0.2f, 0.5f));
    EXPECT_FALSE(events.IsPointerDown(1));
    // The freed number is handed to the next finger, so ids stay small.
    Feed(Finger(SDL_FINGERDOWN, 123, 0.5f, 0.5f));
    EXPECT_TRUE(events.IsPointerDown(1));
    // Finger 99 keeps its number while its neighbour's is freed and reused.
    EXPECT_TRUE(events.IsPointerDown(2));
}

TEST_F(SdlInputTest, TrackpadFingersAreNotPointers) {
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, 2), events, kHighDpi));
    events.ProcessQueue();
    EXPECT_FALSE(events.IsPointerDown(1));
}

TEST_F(SdlInputTest, AFingerLiftedThatWasNeverSeenPressedIsIgnored) {
    // No press has given finger 5 a pointer number, so there is nothing to release or move.
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), events, kHighDpi));
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), events, kHighDpi));
}

}  // namespace
}  // namespace hueleaf
