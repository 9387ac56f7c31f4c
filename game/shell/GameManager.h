#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/base/SingletonMono.h"
#include "game/data/MyWorkData.h"

namespace hueleaf {

// Moves the app between its scenes. Lives for the whole run: it keeps the object it sits on (and
// so the long-lived managers placed beside it) across scene loads.
class GameManager : public SingletonMono<GameManager> {
    HUELEAF_COMPONENT(GameManager)
public:
    static constexpr const char* kLobbyScene = "Lobby";
    static constexpr const char* kGameplayScene = "Gameplay";

    // Replaces the current scene by `sceneName`: every cancellable delay and tween of the old
    // scene stops at once, the new scene is built with activation held back, and it is activated
    // `loadingDelayTime` seconds after it is ready. Completes one frame after activation.
    Task<> LoadScene(std::string sceneName, float loadingDelayTime);
    // Opens a picture (or a saved work of it) in the colouring scene behind the loading overlay.
    void PlayPaint(std::int32_t pictureID, bool isRepaint, std::shared_ptr<MyWorkData> data);
    // Returns to the lobby behind a short overlay.
    void BackToLobby();
    // Cancels every pending cancellable delay, then stops every running tween where it stands.
    void KillAllAwaitable();

protected:
    // Creation: the whole object tree it sits on survives scene loads.
    void Awake() override;
};

}  // namespace hueleaf
