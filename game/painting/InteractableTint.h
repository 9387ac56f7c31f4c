#pragma once
#include "engine/core/Component.h"

namespace hueleaf {

// Buttons have no look of their own for "not now": this fades the button's face (and its icon)
// while it does not accept presses, so the player sees at a glance that undo or save is off.
class InteractableTint : public Component {
    HUELEAF_COMPONENT(InteractableTint)
public:
    static constexpr float kOffAlpha = 0.4f;

protected:
    // After every handler of the frame has set the flags, before drawing.
    void LateUpdate() override;

private:
    int _shown = -1;  // the state last drawn: 1 accepting, 0 not, -1 not drawn yet
};

}  // namespace hueleaf
