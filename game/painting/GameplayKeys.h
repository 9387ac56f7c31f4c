#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameplayController;

// Desktop shortcuts of the colouring screen: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, each
// through the same path as its button (and only while it accepts presses). Esc is the screen's
// back action (BackKey).
class GameplayKeys : public Component {
    HUELEAF_COMPONENT(GameplayKeys)
public:
    void OnKeyPressed(const std::string& key, bool ctrl, bool shift);

    // Set in the layout.
    void SetScreen(GameplayController* screen) { _screen = screen; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameplayController> _screen;
    std::uint64_t _keyBinding = 0;
};

}  // namespace hueleaf
