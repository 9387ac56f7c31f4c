/*
 * Starts the game in a window, or only makes its reminder timers again and exits. Run prepares the
 * data folder, offers files to a game already on it, takes the folder's lock, opens the window,
 * installs services and ads, and hands the engine to the window's loop. What it builds lives in
 * local variables, so a return tears it down in reverse: engine first, then ads, services, window
 * and lock. Both entry points build the reminders through one helper, on the database in the data
 * folder.
 */
#include "app/DesktopApp.h"

#include <ostream>

#include "BuildSettings.h"
#include "app/AdNetworkSetup.h"
#include "app/AppRunner.h"
#include "app/OnlineServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstallLayout.h"
#include "game/lobby/PictureDropListener.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/notifications/DesktopLocalNotifications.h"
#include "platform/sdl/OpenFilesChannel.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/sdl/SdlVibrator.h"
#include "platform/services/Services.h"
#include "platform/system/ComputerDevice.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/DesktopActivityBridge.h"
#include "platform/system/DesktopPhotoAlbum.h"
#include "platform/system/DesktopUrlOpener.h"
#include "platform/system/LogToast.h"
#include "platform/system/NoStoreReview.h"
#include "platform/system/PicturesFolder.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "platform/system/StopSignals.h"

namespace hueleaf {

// The device and the store go in first because later lines use them: the reminders take both, and
// OnlineServices, at the end, reads the store back through services.Store(). Install takes
// ownership and returns a reference to the installed object.
void DesktopApp::InstallServices(Services& services, const AppOptions& options,
                                 const std::filesystem::path& dataFolder) {
    Device& device = services.Install(std::make_unique<ComputerDevice>(options.Seed, options.Now));
    KeyValueStore& store =
        services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dataFolder)));
    services.Install(Reminders(store, device, options, dataFolder));
    // An empty AlbumDir means none was asked for, so pictures go to the folder that PicturesFolder
    // locates.
    services.Install(std::make_unique<DesktopPhotoAlbum>(
        options.AlbumDir.empty() ? PicturesFolder::Locate() : std::filesystem::path(options.AlbumDir)));
    services.Install(std::make_unique<DesktopUrlOpener>());
    services.Install(std::make_unique<LogToast>());
    services.Install(std::make_unique<DesktopActivityBridge>());
    services.Install(std::make_unique<NoStoreReview>());
    services.Install(std::make_unique<SdlAudioPlayer>());
    services.Install(std::make_unique<SdlVibrator>());
    OnlineServices::Install(services, options, dataFolder);
}

// The result keeps the store's address and a clock that refers to the device, so both must outlive
// it. RearmReminders ensures this by declaring them before it.
std::unique_ptr<DesktopLocalNotifications> DesktopApp::Reminders(KeyValueStore& store, Device& device,
                                                                 const AppOptions& options,
                                                                 const std::filesystem::path& dataFolder) {
    // RecordStore is a second connection to the same database file, owned by the reminders, while
    // Store is only borrowed. The data folder is made absolute so that the timers' path does not
    // depend on a working directory: "save" given while in /tmp becomes /tmp/save.
    return std::make_unique<DesktopLocalNotifications>(DesktopLocalNotifications::Setup{
        .Store = &store,
        .RecordStore = std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dataFolder)),
        .Clock = [&device] { return device.LocalNow(); },
        .Timers = {.Game = InstallLayout::Executable(), .DataFolder = std::filesystem::absolute(dataFolder)},
        .SessionAvailable = DesktopLocalNotifications::SessionAvailableHere(),
        .OpenedFromNotification = options.FromNotification,
        .AppName = build::kProductName,
        .IconFolder = InstallLayout::AssetDirectory() / "notifications",
        .DesktopEntry = build::kApplicationId,
        .AutostartFile = DesktopLocalNotifications::AutostartFileHere(build::kApplicationId)});
}

// Takes no folder lock and creates no window or engine: only the device clock, the store and the
// reminders are needed.
int DesktopApp::RearmReminders(const AppOptions& options, std::ostream& errors) {
    const std::filesystem::path dataFolder = AppRunner::PrepareDataFolder(options);
    if (dataFolder.empty()) {
        errors << "hueleaf: the data folder cannot be used; pick another with --data-dir DIR\n";
        return 1;
    }
    AppRunner::ApplyLogging(options);
    ComputerDevice device(options.Seed, options.Now);
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(dataFolder));
    const std::unique_ptr<DesktopLocalNotifications> reminders = Reminders(store, device, options, dataFolder);
    reminders->Initialize({});
    // The process ends right after this, so the timers are waited for before the reminders are
    // destroyed.
    reminders->WaitForTimers();
    return 0;
}

int DesktopApp::Run(const AppOptions& options, std::ostream& errors) {
    const std::filesystem::path dataFolder = AppRunner::PrepareDataFolder(options);
    if (dataFolder.empty()) {
        errors << "hueleaf: the data folder cannot be used; pick another with --data-dir DIR\n";
        return 1;
    }
    AppRunner::ApplyLogging(options);

    // Files opened with the game while it already runs on this folder go to that game.
    const std::filesystem::path channel = OpenFilesChannel::SocketFor(dataFolder);
    std::vector<std::string> files;
    // Paths are made absolute because the game that receives them may have another working
    // directory.
    for (const std::string& file : options.OpenFiles) files.push_back(std::filesystem::absolute(file).string());
    // This comes before the lock, since a game that can take the files is one that already holds
    // it. A successful handover counts as a successful start, hence status 0.
    if (OpenFilesChannel::HandOver(channel, files)) return 0;
    // One game per data folder: any other second start is refused, the running one asked forward.
    DataFolderLock lock(dataFolder);
    if (!lock.Held()) return AppRunner::AlreadyRunning(options, dataFolder, errors);

    // The window first: without a display there is nothing else worth starting.
    SdlRunner runner;
    std::string error;
    // A line-art file dropped on the window becomes one of the player's pictures.
    PictureDropListener drops;
    if (!runner.Open({.Width = options.Width,
                      .Height = options.Height,
                      .SafeArea = options.SafeArea,
                      .Title = {},
                      .PlacementFolder = dataFolder,
                      .SizeAsked = options.SizeGiven,
                      .Drops = &drops,
                      .IconFile = InstallLayout::AssetDirectory() / "notifications" / "reminder_large.png",
                      .ComeForward = [&lock] { return lock.ForwardAsked(); }},
                     error)) {
        errors << "hueleaf: " << error << "\n";
        return 1;
    }
    // After the window: SDL's own handlers make way for these, which add SIGHUP.
    const StopSignals signals;
    // Files the game was opened with ("Open with" in a file manager) arrive as drops on the window,
    // now and while it runs.
    for (const std::string& file : files) SdlRunner::QueueDrop(file);
    // Only a start that holds the lock gets this far, so a single game per data folder listens on
    // the channel.
    const OpenFilesChannel opened(channel, [](const std::string& file) { SdlRunner::QueueDrop(file); });
    // Services before the engine: the game's objects talk to them until the very end.
    Services services;
    InstallServices(services, options, dataFolder);
    // The false is where this differs from the headless run, which passes true to have ads answer
    // on its virtual clock.
    const std::unique_ptr<HouseAdNetwork> ads = AdNetworkSetup::Install(options, services, false);
    Engine engine;
    AdNetworkSetup::Attach(*ads, engine);
    if (!AppRunner::StartGame(engine, errors)) return 1;
    return runner.Run(engine);
}

}  // namespace hueleaf
