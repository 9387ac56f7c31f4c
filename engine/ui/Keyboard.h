#pragma once
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace hueleaf {

// Key presses for desktop shortcuts. The platform layer (or the script driver) queues presses at
// any time; they are raised in the frame's input phase, in arrival order, after pointer input.
// Keys are named as the platform names them: "Escape", "Z", "Return".
class Keyboard final : public EngineSystem {
public:
    // The keyboard of the current engine (created on first use).
    [[nodiscard]] static Keyboard& Current();

    // Raised with the key's name and whether Ctrl was held.
    Event<const std::string&, bool> KeyPressed;
    // Whether Shift was held with the press being raised (for KeyPressed listeners that tell
    // Ctrl+Shift+Z from Ctrl+Z); false outside KeyPressed.
    [[nodiscard]] bool IsShiftHeld() const { return _shiftHeld; }

    void KeyDown(std::string key, bool ctrl, bool shift = false);
    void Tick(FramePhase phase) override;
    void Shutdown() override;

private:
    struct Press {
        std::string key;
        bool ctrl = false;
        bool shift = false;
    };
    std::vector<Press> _queue;
    bool _shiftHeld = false;
};

}  // namespace hueleaf
