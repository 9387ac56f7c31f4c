#include "app/WebApp.h"

#include <memory>
#include <ostream>

#include "app/AdNetworkSetup.h"
#include "app/AppRunner.h"
#include "app/OnlineServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/lobby/PictureDropListener.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/system/DesktopActivityBridge.h"
#include "platform/system/ComputerDevice.h"
#include "platform/system/NoStoreReview.h"
#include "platform/system/LogToast.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebDataFolder.h"
#include "platform/web/WebLocalNotifications.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPhotoAlbum.h"
#include "platform/web/WebRunner.h"
#include "platform/web/WebUrlOpener.h"
#include "platform/web/WebVibrator.h"

namespace hueleaf {

namespace {
// Everything the page's frames use. Made once and never freed: the page outlives main.
struct Session {
    WebCanvas Canvas;
    // A line-art file chosen or dropped in the page becomes one of the player's pictures.
    PictureDropListener Drops;
    SdlRunner Runner;
    Services Installed;
    // Null until the services are installed, because AdNetworkSetup::Install is given them; the
    // session then owns the network for as long as the page lives.
    std::unique_ptr<HouseAdNetwork> Ads;
    Engine Game;
};

// The browser's services where it has them; the rest as on the desktop.
void InstallServices(Services& services, const AppOptions& options, const std::filesystem::path& dataFolder) {
    services.Install(std::make_unique<ComputerDevice>(options.Seed, options.Now, &WebPage::Online, &WebPage::TouchFirst));
    services.Install(
        std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dataFolder), &WebDataFolder::CopyFailing));
    services.Install(std::make_unique<WebLocalNotifications>());
    services.Install(std::make_unique<WebPhotoAlbum>());
    services.Install(std::make_unique<WebUrlOpener>());
    services.Install(std::make_unique<LogToast>());
    services.Install(std::make_unique<DesktopActivityBridge>());
    services.Install(std::make_unique<NoStoreReview>());
    services.Install(std::make_unique<SdlAudioPlayer>());
    services.Install(std::make_unique<WebVibrator>());
    OnlineServices::Install(services, options, dataFolder);
}
}  // namespace

int WebApp::Run(const AppOptions& options, std::ostream& errors) {
    const std::filesystem::path dataFolder = AppRunner::PrepareDataFolder(options);
    if (dataFolder.empty()) {
        errors << "hueleaf: the data folder cannot be used\n";
        return 1;
    }
    AppRunner::ApplyLogging(options);
    auto* session = new Session;
    std::string error;
    // The page's canvas follows the browser window (its CSS size); the game draws into its device
    // pixels.
    if (!session->Runner.Open({.Width = WebPage::ViewportWidth(), .Height = WebPage::ViewportHeight(),
                               .SafeArea = options.SafeArea, .Title = {}, .Surface = &session->Canvas},
                              error)) {
        errors << "hueleaf: " << error << "\n";
        return 1;
    }
    InstallServices(session->Installed, options, dataFolder);
    session->Ads = AdNetworkSetup::Install(options, session->Installed, false);
    AdNetworkSetup::Attach(*session->Ads, session->Game);
    if (!AppRunner::StartGame(session->Game, errors)) return 1;
    WebRunner::Start(session->Runner, session->Game, session->Drops);
}

}  // namespace hueleaf
