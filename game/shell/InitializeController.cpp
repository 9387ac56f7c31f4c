/*
 * Runs start-up as one coroutine that Start launches without awaiting, so it advances across
 * frames. Saved data is loaded before recovery works on it, and the lobby is requested only from
 * the ad callback, after the start-up wait. What recovery has to tell the player travels in the
 * hand-over record.
 */
#include "game/shell/InitializeController.h"

#include "engine/async/Wait.h"
#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "game/base/StartupCollaborators.h"
#include "game/data/DataManager.h"
#include "game/data/PictureRecovery.h"
#include "game/shell/GameManager.h"
#include "game/shell/InitView.h"
#include "game/shell/SceneComunicator.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {
constexpr int kTargetFrameRate = 61;
constexpr float kLobbyActivationDelay = 0.3f;
constexpr const char* kRestoredNotice = "Your colouring was restored";
}  // namespace

void InitializeController::Start() { Initialize(); }

Task<> InitializeController::Initialize() {
    // The controller may be destroyed during the frame waits below; this Ref lets the check after
    // them stop before _view is used.
    Ref<InitializeController> self(this);
    _initTime = static_cast<float>(StartupCollaborators::StartupSeconds());
    co_await NextFrame();
    Application::SetVSyncCount(0);
    co_await NextFrame();
    if (!self) co_return;
    Application::SetTargetFrameRate(kTargetFrameRate);
    if (_view) _view->Show(_initTime);
    DataManager::Instance()->LoadData();
    if (PictureRecovery::Restore(*DataManager::Instance()))
        SceneComunicator::Instance()->PersistentData.StartupNotice = kRestoredNotice;
    Services::Current().Audio().PlayMusic(Music::BGM);
    // No cancellation token: nothing may cut the start-up short.
    co_await Delay(_initTime);
    // Nothing after the wait touches a member and the callback is static, so neither needs the
    // controller to exist still.
    StartupCollaborators::ShowAppOpenAdIfAvailable(&InitializeController::OnAppOpenDone);
}

void InitializeController::OnAppOpenDone() {
    GameManager::Instance()->LoadScene(GameManager::kLobbyScene, kLobbyActivationDelay);
    StartupCollaborators::EndAppOpenLaunchPhase();
    StartupCollaborators::LoadBannerAds();
}

void InitializeController::SetView(InitView* view) { _view = view; }

void InitializeController::DescribeState(StateWriter& writer) const { writer.Set("initTime", _initTime); }

}  // namespace hueleaf
