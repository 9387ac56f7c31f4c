#pragma once
#include "engine/core/Component.h"

namespace hueleaf {

// The desktop controls in a small hint on the colouring screen, shown on the first colouring
// screen only: once shown it is marked as seen in the store, and a tap on it puts it away.
class ControlsHint : public Component {
    HUELEAF_COMPONENT(ControlsHint)
public:
    static constexpr const char* kSeenKey = "controls_hint_seen";
    static constexpr const char* kFirstLine = "Click to paint \xC2\xB7 drag to move \xC2\xB7 Ctrl + wheel to zoom";
    static constexpr const char* kSecondLine = "Ctrl+Z undo \xC2\xB7 Ctrl+Y redo \xC2\xB7 Esc back \xC2\xB7 tap to hide";

    // Puts the hint away (its tap, or the layout's close mark).
    void Dismiss();

protected:
    void Start() override;
};

}  // namespace hueleaf
