#include "game/shell/GameManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/base/TaskHelper.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneComunicator.h"

namespace hueleaf {

namespace {
// Activation waits this long after the new scene is ready, so the overlay is seen settling.
constexpr float kActivationDelay = 0.3f;
constexpr float kPlayOverlayTime = 1.0f;
constexpr float kBackOverlayTime = 0.5f;
// With activation held back the loader stops here once the scene is built.
constexpr float kReadyProgress = 0.9f;
}  // namespace

// Marking any object keeps the whole tree it belongs to.
void GameManager::Awake() { Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject()); }

Task<> GameManager::LoadScene(std::string sceneName, float loadingDelayTime) {
    KillAllAwaitable();
    co_await NextFrame();
    const auto operation = Engine::Current().Scenes().LoadSceneAsync(sceneName);
    operation->AllowSceneActivation = false;
    while (operation->Progress() < kReadyProgress) co_await NextFrame();
    co_await NextFrame();
    // No cancellation token: a later scene change must not cut this load short.
    co_await Delay(loadingDelayTime);
    operation->AllowSceneActivation = true;
    co_await NextFrame();
}

void GameManager::PlayPaint(std::int32_t pictureID, bool isRepaint, std::shared_ptr<MyWorkData> data) {
    // Order matters: the record names the picture the overlay previews, and the load stops every
    // tween before the overlay starts its own.
    SceneComunicator::Instance()->OnPlay(pictureID, isRepaint, std::move(data));
    // The picture's pixels are read while the overlay hides the scene change.
    if (const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>())
        if (const PictureConfig* entry = catalogue->GetPicture(pictureID)) entry->Template.ReadAheadFull();
    LoadScene(kGameplayScene, kActivationDelay);
    LoadingScreen::Instance()->Show(kPlayOverlayTime, true);
}

void GameManager::BackToLobby() {
    // Back from a picture the player goes on choosing, not from the start.
    SceneComunicator::Instance()->LobbyPlace.OpenPictureSelect = true;
    LoadScene(kLobbyScene, kActivationDelay);
    LoadingScreen::Instance()->Show(kBackOverlayTime, false);
}

void GameManager::KillAllAwaitable() {
    TaskHelper::CancelAllAsynchronous();
    Tweens::KillAll(false);
}

}  // namespace hueleaf
