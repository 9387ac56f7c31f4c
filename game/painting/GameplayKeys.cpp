/*
 * Listens to the current keyboard while the component is enabled and turns Ctrl combinations into
 * the screen's undo and redo shortcuts; a press without Ctrl, or with no screen set, is ignored.
 */
#include "game/painting/GameplayKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Keyboard.h"
#include "game/painting/GameplayController.h"

namespace hueleaf {

void GameplayKeys::OnEnable() {
    _keyBinding = Keyboard::Current().KeyPressed.AddListener([this](const std::string& key, bool ctrl) {
        OnKeyPressed(key, ctrl, Keyboard::Current().IsShiftHeld());
    });
}

void GameplayKeys::OnDisable() {
    // Found, not made: while the engine shuts down no system may be added.
    if (Engine::HasCurrent())
        if (auto* keyboard = Engine::Current().Find<Keyboard>()) keyboard->KeyPressed.RemoveListener(_keyBinding);
    _keyBinding = 0;
}

void GameplayKeys::OnKeyPressed(const std::string& key, bool ctrl, bool shift) {
    if (!_screen || !ctrl) return;
    if (key == "Z" && !shift) _screen->OnUndoShortcut();
    // Shift matters only for Z, so Ctrl+Shift+Y redoes just as Ctrl+Y does.
    if ((key == "Z" && shift) || key == "Y") _screen->OnRedoShortcut();
}

}  // namespace hueleaf
