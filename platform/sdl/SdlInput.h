#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Math.h"

namespace hueleaf {

class EventSystem;

// Turns SDL's mouse, touch and wheel events into the UI's pointer input. The mouse is pointer 0
// (press, drag, release with the left button); each finger on a touch screen is a pointer of its
// own from 1 up, so the slider's one-pointer rule and a two-finger pinch work as on a phone. The
// wheel scrolls; Ctrl + wheel (what most desktops make of a trackpad pinch) and a trackpad's own
// pinch gesture zoom.
// Key presses (not their repeats) go to the Keyboard, for the desktop shortcuts.
class SdlInput {
public:
    // How window coordinates (points, y down) relate to screen pixels (origin lower left, y up).
    struct Geometry {
        int windowWidth = 1;
        int windowHeight = 1;
        int pixelWidth = 1;
        int pixelHeight = 1;
    };

    // Whether a touch device is a touch screen (its fingers are pointers) rather than a trackpad
    // (its fingers steer the mouse). SDL's own answer unless a test gives one.
    using TouchScreenTest = std::function<bool(SDL_TouchID)>;
    explicit SdlInput(TouchScreenTest isTouchScreen = {});

    [[nodiscard]] static Vector2 ToScreen(float windowX, float windowY, const Geometry& geometry);
    // A touch position (0..1 across the window) in screen pixels.
    [[nodiscard]] static Vector2 TouchToScreen(float x, float y, const Geometry& geometry);

    // Queues what the event means for the UI; false when it is not pointer input.
    bool Handle(const SDL_Event& event, EventSystem& events, const Geometry& geometry);

private:
    bool HandleMouseButton(const SDL_MouseButtonEvent& button, EventSystem& events, const Geometry& geometry);
    bool HandleFinger(const SDL_TouchFingerEvent& finger, EventSystem& events, const Geometry& geometry);
    void HandleWheel(const SDL_MouseWheelEvent& wheel, EventSystem& events, const Geometry& geometry);
    [[nodiscard]] int PointerFor(SDL_FingerID finger);

    TouchScreenTest _isTouchScreen;
    std::map<SDL_FingerID, int> _fingers;
    bool _mouseDown = false;
};

}  // namespace hueleaf
