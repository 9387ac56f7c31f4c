#include "engine/ui/Keyboard.h"

#include "engine/core/Engine.h"

namespace hueleaf {

Keyboard& Keyboard::Current() { return Engine::Current().Get<Keyboard>(); }

void Keyboard::KeyDown(std::string key, bool ctrl, bool shift) { _queue.push_back({std::move(key), ctrl, shift}); }

void Keyboard::Tick(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // A listener may queue another press; it waits for the next frame.
    std::vector<Press> pending;
    pending.swap(_queue);
    for (const Press& press : pending) {
        _shiftHeld = press.shift;
        KeyPressed.Invoke(press.key, press.ctrl);
    }
    _shiftHeld = false;
}

void Keyboard::Shutdown() { _queue.clear(); }

}  // namespace hueleaf
