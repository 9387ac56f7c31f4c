/*
 * Picks one job for a launch, runs it and returns the exit status. Run tests the options in a
 * fixed order and the first match wins, so the queries and the import finish without a game being
 * started. The other functions are set-up steps for runs that do start one; the data folder is
 * prepared first, because that also sets the picture folder that StartGame and the import read
 * later. Failures come back as a status of 1, a false or an empty path, so callers must look at
 * the result.
 */
#include "app/AppRunner.h"

#include <algorithm>
#include <ostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#ifdef __EMSCRIPTEN__
#include "app/WebApp.h"
#else
#include "app/DesktopApp.h"
#include "app/ReminderPostRun.h"
#endif
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderLog.h"
#include "game/base/Logger.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/UserCatalogue.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/lobby/MiniatureCache.h"
#include "game/scenes/GameScenes.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/EventQueue.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace hueleaf {

std::filesystem::path AppRunner::PrepareDataFolder(const AppOptions& options) {
    const std::filesystem::path folder = options.DataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.DataDir);
    // The empty path is returned before either static folder below is set, so a caller that gets
    // it must stop there.
    if (!DataFolder::Ensure(folder)) return {};
    // The lobby keeps its drawn cell miniatures beside the store.
    MiniatureCache::SetDataFolder(folder);
    UserCatalogue::SetFolder(UserCatalogue::FolderIn(folder));
    return folder;
}

void AppRunner::ApplyLogging(const AppOptions& options) {
    // The game's own diagnostics are for developers: on in debug builds, or when asked for.
    if (options.Log) Logger::SetEnabled(true);
    // --log can switch the information lines on, but leaving it out does not switch them off where
    // they are already printed.
    Log::SetPrintInfo(options.Log || Log::PrintsInfo());
    // The renderer has no log of its own; its errors belong in the game's log and journal.
    RenderLog::SetSink([](const std::string& message) { Log::Error(message); });
}

int AppRunner::AlreadyRunning(const AppOptions& options, const std::filesystem::path& folder, std::ostream& errors) {
#ifndef __EMSCRIPTEN__
    // Asked before the exit status is chosen, so a start from a notification also brings the
    // running window forward, although it then ends without a message.
    if (!options.Headless) DataFolderLock::AskToComeForward(folder);
#endif
    if (options.FromNotification && !options.Headless) return 0;
    errors << "hueleaf: the game is already running with the data folder " << folder.string()
           << (options.Headless ? "" : "; its window was asked to come forward") << "\n";
    return 1;
}

bool AppRunner::StartGame(Engine& engine, std::ostream& errors) {
    // Reads the folder that PrepareDataFolder set, so that must have run before.
    PictureImporter::ClearLeftovers(UserCatalogue::Folder());
    GameScenes::RegisterAll(engine.Scenes());
    // A catalogue problem alone becomes a false result; other exceptions pass through to the
    // caller.
    try {
        engine.Scenes().OpenFirstScene(GameScenes::kStartupScene);
    } catch (const CatalogueError& error) {
        // Whoever edited the catalogue needs the file and the problem, not a crash.
        errors << "hueleaf: " << error.what() << "\n";
        return false;
    }
    return true;
}

int AppRunner::PrintStoredValue(const AppOptions& options, std::ostream& out, std::ostream& errors) {
    const std::filesystem::path folder = options.DataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.DataDir);
    const std::filesystem::path file = SqliteKeyValueStore::FileIn(folder);
    const std::string& key = *options.KvGetKey;
    // A query must not create saved data where there was none.
    std::error_code error;
    // The error_code form does not throw: a path that cannot be examined gives false and is
    // reported as no saved data.
    if (!std::filesystem::exists(file, error)) {
        errors << "hueleaf: no value stored under \"" << key << "\" (no saved data in " << folder.string() << ")\n";
        return 1;
    }
    SqliteKeyValueStore store(file);
    for (const StoredPair& pair : store.All()) {
        if (pair.Key != key) continue;
        // A value is an int or a text. With a third kind of value std::get would throw, so a new
        // kind needs its own branch here.
        if (const int* number = std::get_if<int>(&pair.Value))
            out << *number << "\n";
        else
            out << std::get<std::string>(pair.Value) << "\n";
        // A stored empty text prints a blank line with status 0, which a script can tell from an
        // absent key and its status 1.
        return 0;
    }
    errors << "hueleaf: no value stored under \"" << key << "\" in " << file.string() << "\n";
    return 1;
}

int AppRunner::PrintRecordedEvents(const AppOptions& options, std::ostream& out, std::ostream& errors) {
    const std::filesystem::path folder = options.DataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.DataDir);
    const std::filesystem::path file = EventQueue::FileIn(folder);
    // Like --kv-get: a question never creates the queue.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        errors << "hueleaf: no analytics events recorded in " << folder.string() << "\n";
        return 1;
    }
    EventQueue queue(file);
    // The parser admits counts from 1 to 100000, so the cast cannot wrap; a negative count would
    // turn into a huge one.
    for (const EventQueue::Event& event : queue.Latest(static_cast<std::size_t>(*options.EventsCount))) {
        // ordered_json keeps the keys in the order written here, and dump() without an indent puts
        // the whole event on one line, so the output can be read line by line.
        out << nlohmann::ordered_json{{"timestamp", event.Timestamp},
                                      {"event", event.Name},
                                      {"properties", event.Properties},
                                      {"uuid", event.Uuid},
                                      {"uploaded", event.Sent}}
                   .dump()
            << "\n";
    }
    return 0;
}

int AppRunner::ImportPictures(const AppOptions& options, std::ostream& out, std::ostream& errors) {
    const std::filesystem::path folder = PrepareDataFolder(options);
    if (folder.empty()) {
        errors << "hueleaf: the data folder cannot be used; pick another with --data-dir DIR\n";
        return 1;
    }
    // Indexed by ImportDetail, so the order must match the 0, 1 and 2 that the command line stores
    // for low, medium and high. The clamp below keeps the index inside the array: 5 would become
    // 2.
    static constexpr PhotoTracer::Detail kDetails[] = {PhotoTracer::Detail::Low, PhotoTracer::Detail::Medium,
                                                       PhotoTracer::Detail::High};
    const PictureImporter::Choices choices{.JoinSmallest = options.ImportJoinSmallest,
                                           .Photo = options.ImportPhotos,
                                           .Detail = kDetails[std::clamp(options.ImportDetail, 0, 2)]};
    // Set to 1 by a refused file and not put back: with three files and a bad second one, the
    // third is still imported and the exit status is 1.
    int status = 0;
    for (const std::string& file : options.ImportFiles) {
        try {
            const PictureImporter::Imported picture = PictureImporter::Import(file, UserCatalogue::Folder(), choices);
            out << file << ": picture " << picture.Id << ", " << picture.Regions << " regions\n";
        } catch (const LineArtError& error) {
            errors << "hueleaf: " << file << ": " << error.what() << "\n";
            status = 1;
        }
    }
    return status;
}

// The order of these tests settles what happens when several options are given: --events 5 import
// a.png imports and prints no events, and --kv-get wins over --headless. The headless test stands
// before the platform split, so both builds share it.
int AppRunner::Run(const AppOptions& options, std::ostream& out, std::ostream& errors) {
    if (options.Help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options.KvGetKey) return PrintStoredValue(options, out, errors);
    if (!options.ImportFiles.empty()) return ImportPictures(options, out, errors);
    if (options.EventsCount) return PrintRecordedEvents(options, out, errors);
    if (options.Headless) return HeadlessRunner::Run(options, errors);
#ifdef __EMSCRIPTEN__
    // A page posts no reminders of its own (see WebLocalNotifications).
    if (options.PostReminderId || options.RearmReminders) return 0;
    return WebApp::Run(options, errors);
#else
    if (options.PostReminderId) return ReminderPostRun::Run(options, errors);
    if (options.RearmReminders) return DesktopApp::RearmReminders(options, errors);
    return DesktopApp::Run(options, errors);
#endif
}

}  // namespace hueleaf
