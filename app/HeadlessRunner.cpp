#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <ostream>

#include "app/AdCommands.h"
#include "app/AdNetworkSetup.h"
#include "app/AppRunner.h"
#include "app/FrameTimeLog.h"
#include "app/ExportCommands.h"
#include "app/GameplayCommands.h"
#include "app/ImportCommands.h"
#include "app/OnlineServices.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Screen.h"
#include "platform/services/Services.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingLocalNotifications.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/DesktopPhotoAlbum.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "platform/system/StopSignals.h"

namespace hueleaf {

int HeadlessRunner::Run(const AppOptions& options, std::ostream& errors) {
    std::ifstream file;
    if (!options.ScriptFile.empty() && options.ScriptFile != "-") {
        file.open(options.ScriptFile);
        if (!file) {
            errors << "hueleaf: cannot read the script \"" << options.ScriptFile << "\"\n";
            return 1;
        }
    }
    std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
    const std::string scriptName = file.is_open() ? options.ScriptFile : std::string("<stdin>");

    const std::filesystem::path dataFolder = AppRunner::PrepareDataFolder(options);
    if (dataFolder.empty()) {
        errors << "hueleaf: the data folder cannot be used; pick another with --data-dir DIR\n";
        return 1;
    }

    const DataFolderLock lock(dataFolder);
    if (!lock.Held()) return AppRunner::AlreadyRunning(options, dataFolder, errors);

    std::unique_ptr<FrameTimeLog> frameTimes;
    if (!options.FrameTimesFile.empty()) {
        frameTimes = std::make_unique<FrameTimeLog>(options.FrameTimesFile);
        if (!frameTimes->Good()) {
            errors << "hueleaf: cannot write the frame times to \"" << options.FrameTimesFile << "\"\n";
            return 1;
        }
    }

    // From here on a SIGTERM or SIGINT closes the game as its window would, progress stored.
    const StopSignals signals;
    // Services first: the engine's objects talk to them until the very end.
    Services services;
    RecordingDevice& device = services.Install(std::make_unique<RecordingDevice>(options.Seed));
    if (options.Now) device.SetLocalNow(*options.Now);
    services.Install(std::make_unique<RecordingLocalNotifications>())
        .SetOpenedFromNotification(options.FromNotification);
    services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dataFolder)));
    // Exported pictures stay in memory unless the run asks for them as files to look at.
    if (!options.AlbumDir.empty()) services.Install(std::make_unique<DesktopPhotoAlbum>(options.AlbumDir));
    // The real remote configuration and analytics queue: a scripted run against a loopback server
    // or collector meets them as a player would, and leaves its events in the data folder.
    OnlineServices::Install(services, options, dataFolder);
    AppRunner::ApplyLogging(options);
    Screen::SetSize(options.Width, options.Height);
    if (options.SafeArea) Screen::SetSafeArea(*options.SafeArea);
    // Ads answer on the virtual clock: an answer due at a frame's time is in before that frame.
    const std::unique_ptr<HouseAdNetwork> ads = AdNetworkSetup::Install(options, services, true);

    Engine engine;
    AdNetworkSetup::Attach(*ads, engine);
    // Every frame is drawn, as in a window, so screenshots and the export's capture read a real
    // frame.
    RenderSystem::Current();
    if (!AppRunner::StartGame(engine, errors)) return 1;
    ScriptDriver driver(engine, services, device);
    driver.SetFrameTimes(frameTimes.get());
    GameplayCommands::AddTo(driver);
    ImportCommands::AddTo(driver);
    AdCommands::AddTo(driver, *ads);
    ExportCommands::AddTo(driver);
    driver.SetStopRequest([] { return StopSignals::Received() != 0; });
    if (!driver.Run(script, scriptName, errors)) return 1;
    // Stopped by a signal: the game was closed, and the exit status says which signal it was.
    return StopSignals::Received() != 0 ? 128 + StopSignals::Received() : 0;
}

}  // namespace hueleaf
