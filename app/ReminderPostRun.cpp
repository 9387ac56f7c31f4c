/*
 * Posts one recorded reminder as a desktop notification, waits for the player to open it, and then
 * starts the game. The database is opened in short separate blocks, to read the reminder, replace
 * the notification on screen, and note and later forget the new one. One poster serves the whole
 * run, since it closes, shows and waits.
 */
#include "app/ReminderPostRun.h"

#include <cstdlib>
#include <ostream>

#include "BuildSettings.h"
#include "engine/core/InstallLayout.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/notifications/LibnotifyPoster.h"
#include "platform/notifications/ReminderRecord.h"
#include "platform/system/DetachedProcess.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace hueleaf {

namespace {
// A reminder nobody looks at for this long is left to the notification service.
constexpr std::chrono::hours kWaitForPlayer{12};
}  // namespace

int ReminderPostRun::Run(const AppOptions& options, std::ostream& errors) {
    const std::filesystem::path folder = options.DataDir.empty() ? DataFolder::Default() : std::filesystem::path(options.DataDir);
    const std::filesystem::path file = SqliteKeyValueStore::FileIn(folder);
    // The caller must have set PostReminderId, as it is dereferenced without a check.
    const int id = *options.PostReminderId;
    // With an error code, exists() does not throw: a folder that cannot be examined gives false
    // and is reported like a missing database.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        errors << "hueleaf: no reminders are recorded in " << folder.string() << "\n";
        return 1;
    }
    std::optional<LocalNotification> reminder;
    {
        SqliteKeyValueStore store(file);
        const ReminderRecord record = ReminderRecord::Load(store);
        // The reminder is copied because found points into record, which is gone at the end of
        // this block.
        if (const LocalNotification* found = record.Find(id); found != nullptr && record.On) reminder = *found;
    }
    if (!reminder) {
        // A reminder cancelled or switched off after its timer was set is a normal outcome, so the
        // status is 0.
        Log::Info("Reminder " + std::to_string(id) + " is no longer pending, or reminders are off: nothing posted");
        return 0;
    }
    LibnotifyPoster poster(build::kProductName, InstallLayout::AssetDirectory() / "notifications", build::kApplicationId);
    {
        // An earlier reminder still on screen is closed, and its run stops waiting.
        SqliteKeyValueStore store(file);
        const std::vector<unsigned> earlier = ReminderRecord::TakeShown(store);
        if (!earlier.empty()) poster.Close(earlier);
    }
    std::string error;
    const std::optional<unsigned> shown = poster.Show(*reminder, error);
    if (!shown) {
        errors << "hueleaf: reminder " << id << " could not be shown: " << error << "\n";
        return 1;
    }
    {
        SqliteKeyValueStore store(file);
        // Pairs the reminder with its notification number, which a later run takes from the store
        // to close it.
        ReminderRecord::NoteShown(store, id, *shown);
    }
    // The store is not held open while the reminder waits for the player.
    const bool opened = poster.WaitForOpen(kWaitForPlayer);
    {
        // Forgotten whether or not it was opened, so that a later run does not try to close a
        // notification this run has finished with.
        SqliteKeyValueStore store(file);
        ReminderRecord::ForgetShown(store, id);
    }
    if (!opened) return 0;
    // systemd sets INVOCATION_ID for the processes of its units, so a non-empty value means this
    // run is inside one.
    const char* invocation = std::getenv("INVOCATION_ID");
    if (!DetachedProcess::Launch(OpenGameCommand(InstallLayout::Executable(), std::filesystem::absolute(folder),
                                                 invocation != nullptr && *invocation != '\0',
                                                 DetachedProcess::FindProgram("systemd-run")),
                                 error)) {
        errors << "hueleaf: the game could not be started from the reminder: " << error << "\n";
        return 1;
    }
    return 0;
}

// Inside a unit, systemd-run gives the game a scope of its own, because systemd by default kills
// what is left in a service's control group when the service ends. The "--" keeps the game's
// options from being read as systemd-run's. That makes 7 + 4 = 11 arguments; outside a unit, or
// without systemd-run, only the game's 4 remain.
std::vector<std::string> ReminderPostRun::OpenGameCommand(const std::filesystem::path& game,
                                                          const std::filesystem::path& folder, bool insideUnit,
                                                          const std::optional<std::filesystem::path>& systemdRun) {
    std::vector<std::string> argv;
    if (insideUnit && systemdRun)
        argv = {systemdRun->string(), "--user", "--scope", "--quiet", "--collect", "--description=Hueleaf", "--"};
    for (const std::string& part : {game.string(), std::string("--data-dir"), folder.string(), std::string("--from-notification")})
        argv.push_back(part);
    return argv;
}

}  // namespace hueleaf
