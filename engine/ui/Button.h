#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace hueleaf {

// A tappable control: a click (press and release on it, no drag) raises onClick. It has no
// pressed or disabled look of its own. While not interactable, or under a fade group that is not
// interactable, it swallows clicks without raising anything.
class Button final : public Component, public IPointerClickHandler {
    HUELEAF_COMPONENT(Button)
public:
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    Event<> onClick;

    // The button's own accepts-presses flag.
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and every fade group above it allow input.
    [[nodiscard]] bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void DescribeState(StateWriter& writer) const override;

private:
    bool _interactable = true;
};

}  // namespace hueleaf
