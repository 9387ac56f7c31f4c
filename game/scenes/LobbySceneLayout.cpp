/*
 * Assembles the lobby: builds each screen, registers them all with one new UIManager and chooses
 * which of them show at the start. The screens come first because the manager is given finished
 * views, and the message view needs a child of the preview. ConfigManager and SceneComunicator are
 * reached through their instances, so both must exist before Build runs.
 */
#include "game/scenes/LobbySceneLayout.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/lobby/FirstOpenView.h"
#include "game/lobby/HomeView.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/PhotoPageView.h"
#include "game/lobby/NoInternetView.h"
#include "game/lobby/PictureImportFlow.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/lobby/RateUsView.h"
#include "game/lobby/SettingsView.h"
#include "game/painting/DeleteAskView.h"
#include "game/scenes/GameplayArt.h"
#include "game/scenes/LobbyDialogsLayout.h"
#include "game/scenes/LobbyScreensLayout.h"
#include "game/scenes/PhotoPageLayout.h"
#include "game/scenes/PictureSelectLayout.h"
#include "game/shell/SceneComunicator.h"

namespace hueleaf {

void LobbySceneLayout::Build() {
    PictureImportFlow::TakeOutsideImports();
    HomeView* home = LobbyScreensLayout::BuildHome();
    PictureSelectView* select = PictureSelectLayout::Build();
    PreviewPictureView* preview = LobbyScreensLayout::BuildPreview();
    FirstOpenView* firstOpen =
        LobbyScreensLayout::BuildFirstOpen(ConfigManager::Instance()->GetConfig<PictureConfigCollection>());
    SettingsView* settings = LobbyDialogsLayout::BuildSettings();
    RateUsView* rate = LobbyDialogsLayout::BuildRateUs();
    DeleteAskView* ask = LobbyScreensLayout::BuildDeleteAsk();
    PhotoPageView* photoPage = PhotoPageLayout::Build();
    MessageView* message = LobbyScreensLayout::BuildMessage();
    // Found by name, so the preview has to be built before this line and its child has to keep the
    // name "SaveNotice".
    message->AddAnsweredNotice(preview->GetGameObject()->FindChild("SaveNotice"));
    NoInternetView* noInternet = LobbyScreensLayout::BuildNoInternet();

    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    // A new lobby view belongs in this list too: OpenRateUs, for example, finds its dialog only
    // through the manager.
    screens->SetViews({home, select, preview, firstOpen, settings, rate, ask, photoPage, message, noInternet});
    // Home is always underneath, so Esc from the list screen has somewhere to go.
    std::vector<Ref<UIView>> onStart{home};
    // The request is read and cleared in one step, so it opens the list once and not again on the
    // next visit to the lobby.
    if (std::exchange(SceneComunicator::Instance()->LobbyPlace.OpenPictureSelect, false)) onStart.push_back(select);
    onStart.push_back(firstOpen);
    // The list is home and firstOpen, with select between them when it was asked for.
    screens->SetShowOnStartViews(onStart);
    // While the player looks at the lobby; the first picture chosen then opens without decoding.
    GameplayArt::DecodeAhead();
}

}  // namespace hueleaf
