#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Keyboard.h"

namespace hueleaf {

namespace {

// A trackpad's pinch reports the change of the fingers' spread as a share of the pad's size.
constexpr float kPinchGain = 4.0f;

Vector2 MousePosition(const SdlInput::Geometry& geometry) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return SdlInput::ToScreen(static_cast<float>(x), static_cast<float>(y), geometry);
}

}  // namespace

SdlInput::SdlInput(TouchScreenTest isTouchScreen) : _isTouchScreen(std::move(isTouchScreen)) {
    if (!_isTouchScreen)
        _isTouchScreen = [](SDL_TouchID touch) { return SDL_GetTouchDeviceType(touch) == SDL_TOUCH_DEVICE_DIRECT; };
}

Vector2 SdlInput::ToScreen(float windowX, float windowY, const Geometry& g) {
    const float sx = static_cast<float>(g.pixelWidth) / static_cast<float>(g.windowWidth > 0 ? g.windowWidth : 1);
    const float sy = static_cast<float>(g.pixelHeight) / static_cast<float>(g.windowHeight > 0 ? g.windowHeight : 1);
    // Pixel centres: the point at the top-left corner of the window is half a pixel into the frame.
    return {(windowX + 0.5f) * sx, static_cast<float>(g.pixelHeight) - (windowY + 0.5f) * sy};
}

Vector2 SdlInput::TouchToScreen(float x, float y, const Geometry& g) {
    return {x * static_cast<float>(g.pixelWidth), (1.0f - y) * static_cast<float>(g.pixelHeight)};
}

bool SdlInput::Handle(const SDL_Event& event, EventSystem& events, const Geometry& geometry) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button, events, geometry);
    case SDL_MOUSEMOTION:
        // Touch screens also move the mouse; those fingers are handled as fingers.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return false;
        events.PointerMove(0, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), geometry));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger, events, geometry);
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
        HandleWheel(event.wheel, events, geometry);
        return true;
    case SDL_MULTIGESTURE:
        // Touch screens pinch with their fingers as pointers; only a trackpad's gesture zooms here.
        if (_isTouchScreen(event.mgesture.touchId) || event.mgesture.dDist == 0.0f) return false;
        events.Zoom(1.0f + event.mgesture.dDist * kPinchGain, MousePosition(geometry));
        return true;
    case SDL_KEYDOWN:
        // Desktop shortcuts (Ctrl+Z, Ctrl+Shift+Z, Esc); a held key repeats nothing.
        if (event.key.repeat != 0) return false;
        Keyboard::Current().KeyDown(SDL_GetKeyName(event.key.keysym.sym), (event.key.keysym.mod & KMOD_CTRL) != 0,
                                    (event.key.keysym.mod & KMOD_SHIFT) != 0);
        return true;
    default:
        return false;
    }
}

bool SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button, EventSystem& events, const Geometry& geometry) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    const Vector2 at = ToScreen(static_cast<float>(button.x), static_cast<float>(button.y), geometry);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        if (_mouseDown) return false;
        _mouseDown = true;
        events.PointerDown(0, at);
    } else {
        if (!_mouseDown) return false;
        _mouseDown = false;
        events.PointerUp(0, at);
    }
    return true;
}

int SdlInput::PointerFor(SDL_FingerID finger) {
    if (auto found = _fingers.find(finger); found != _fingers.end()) return found->second;
    // The lowest free number, so pointer ids stay small however many touches came before.
    auto taken = [this](int id) {
        for (const auto& entry : _fingers)
            if (entry.second == id) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    _fingers[finger] = id;
    return id;
}

bool SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, EventSystem& events, const Geometry& geometry) {
    if (!_isTouchScreen(finger.touchId)) return false;  // a trackpad's fingers steer the mouse instead
    const Vector2 at = TouchToScreen(finger.x, finger.y, geometry);
    if (finger.type == SDL_FINGERDOWN) {
        events.PointerDown(PointerFor(finger.fingerId), at);
        return true;
    }
    auto found = _fingers.find(finger.fingerId);
    if (found == _fingers.end()) return false;  // pressed before the window had focus
    if (finger.type == SDL_FINGERMOTION) {
        events.PointerMove(found->second, at);
    } else {
        events.PointerUp(found->second, at);
        _fingers.erase(found);
    }
    return true;
}

void SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel, EventSystem& events, const Geometry& geometry) {
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const Vector2 delta{wheel.preciseX * flip, wheel.preciseY * flip};
    const Vector2 at = ToScreen(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY), geometry);
    events.Wheel(delta, at, (SDL_GetModState() & KMOD_CTRL) != 0);
}

}  // namespace hueleaf
