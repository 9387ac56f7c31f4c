#include "game/painting/GameplayKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Keyboard.h"
#include "game/painting/GameplayController.h"

namespace hueleaf {

void GameplayKeys::OnEnable() {
    _keyBinding = Keyboard::Current().KeyPressed.AddListener([this](const std::string& key, bool ctrl) { OnKeyPressed(key, ctrl); });
}

void GameplayKeys::OnDisable() {
    // Found, not made: while the engine shuts down no system may be added.
    if (Engine::HasCurrent())
        if (auto* keyboard = Engine::Current().Find<Keyboard>()) keyboard->KeyPressed.RemoveListener(_keyBinding);
    _keyBinding = 0;
}

void GameplayKeys::OnKeyPressed(const std::string& key, bool ctrl) {
    if (!_screen) return;
    if (ctrl && key == "Z") _screen->OnUndoShortcut();
}

}  // namespace hueleaf
