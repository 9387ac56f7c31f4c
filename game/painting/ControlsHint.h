#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

// The controls in a small hint (a computer's, or a touch screen's where fingers come first) on the colouring screen, shown on the first colouring
// screen only: once shown it is marked as seen in the store, and a tap on it puts it away. It
// gives way to a notice that shares its place: while that notice is up the hint is hidden and
// takes no taps, and it comes back when the notice goes.
class ControlsHint : public Component {
    HUELEAF_COMPONENT(ControlsHint)
public:
    static constexpr const char* kSeenKey = "controls_hint_seen";
    static constexpr const char* kFirstLine = "Click to paint \xC2\xB7 drag to move \xC2\xB7 Ctrl + wheel to zoom";
    static constexpr const char* kSecondLine = "Ctrl+Z undo \xC2\xB7 Ctrl+Y redo \xC2\xB7 Esc back \xC2\xB7 tap to hide";
    static constexpr const char* kTouchFirstLine = "Tap to paint \xC2\xB7 drag to move \xC2\xB7 pinch to zoom";
    static constexpr const char* kTouchSecondLine = "Tap here to hide";

    // Puts the hint away (its tap, or the layout's close mark).
    void Dismiss();
    // The notice the hint waits for; the hint's object needs a CanvasGroup.
    void SetWaitsFor(GameObject* notice) { _notice = notice; }
    // Whether the hint is hidden behind its notice just now.
    [[nodiscard]] bool IsWaiting() const { return _waiting; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<GameObject> _notice;
    bool _waiting = false;
};

}  // namespace hueleaf
