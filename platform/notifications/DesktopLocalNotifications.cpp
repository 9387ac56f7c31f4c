/*
 * Keeps reminders in a record that a writer thread stores, and mirrors it into systemd user timers
 * and a login entry. A change edits the record under _recordMutex, releases it and calls Save; the
 * matching timer commands are queued only if timers can be made. The record leads: it changes even
 * with the switch off or no session, and timers are rebuilt from it later. Only the game's side
 * changes it, so plain reads there go without the lock, which guards against the writer's
 * snapshot.
 */
#include "platform/notifications/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/Log.h"
#include "platform/notifications/LibnotifyPoster.h"
#include "platform/system/DetachedProcess.h"

namespace hueleaf {

// The conditional picks the store before the pointer is moved out: std::move is only a cast here,
// and make_unique takes it by reference. Members are destroyed in reverse order, so the writer,
// whose last write calls the snapshot, goes before the record and mutex it reads.
DesktopLocalNotifications::DesktopLocalNotifications(Setup setup)
    : _setup(std::move(setup)),
      _record(ReminderRecord::Load(*_setup.Store)),
      _writer(std::make_unique<ReminderRecordWriter>(_setup.RecordStore ? *_setup.RecordStore : *_setup.Store,
                                                     std::move(_setup.RecordStore), [this] {
                                                         std::lock_guard lock(_recordMutex);
                                                         return _record.ToText();
                                                     })) {
    if (_setup.SessionAvailable)
        _timers = std::make_unique<ReminderTimers>(_setup.Timers);
    else
        Log::Info("Reminders: no user session bus or systemd-run here; reminders are recorded, not scheduled");
}

DesktopLocalNotifications::~DesktopLocalNotifications() = default;

bool DesktopLocalNotifications::SessionAvailableHere() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    bool bus = address != nullptr && *address != '\0';
    if (!bus) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::error_code error;
        // The error_code overload keeps a missing or unreadable path from throwing; it simply
        // counts as no bus.
        bus = runtime != nullptr && *runtime != '\0' &&
              std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
    }
    return bus && DetachedProcess::FindProgram("systemd-run").has_value();
}

void DesktopLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // A desktop has no channel settings; the channel travels with each notification as its
    // category. What the start owes is the timers the session forgot.
    (void)channels;
    // Switching reminders on before this call has already made the timers, so they are not made
    // again.
    if (!_timersMade) CreateFutureTimers();
    UpdateAutostart();
}

bool DesktopLocalNotifications::RequestPermission() { return _record.On; }

std::optional<LocalNotification> DesktopLocalNotifications::CreateNotification() {
    LocalNotification notification;
    // Stored with the reminder it becomes; an id handed out and never scheduled is not missed.
    std::lock_guard lock(_recordMutex);
    notification.Id = _record.NextId++;
    return notification;
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    {
        std::lock_guard lock(_recordMutex);
        // Scheduling an id that is already pending replaces its entry, so the record holds an id
        // once.
        std::erase_if(_record.Pending, [&](const LocalNotification& pending) { return pending.Id == notification.Id; });
        _record.Pending.push_back(notification);
    }
    Save();
    if (_record.On && TimersWork()) _timers->Create(notification);
}

void DesktopLocalNotifications::CancelAllPending() {
    // The timers are stopped first because PendingIds reads the list that is cleared below.
    if (TimersWork()) _timers->Stop(PendingIds());
    {
        std::lock_guard lock(_recordMutex);
        _record.Pending.clear();
    }
    Save();
}

void DesktopLocalNotifications::CancelPending(int id) {
    // An unknown id leaves the record as it is, so nothing is written and no command is queued.
    if (_record.Find(id) == nullptr) return;
    if (TimersWork()) _timers->Stop({id});
    {
        std::lock_guard lock(_recordMutex);
        std::erase_if(_record.Pending, [id](const LocalNotification& pending) { return pending.Id == id; });
    }
    Save();
}

void DesktopLocalNotifications::CancelAllDisplayed() {
    _writer->Flush();  // the store is read here; no write may be under way in it
    // Taking the ids also forgets them, even when there is no session in which to close the
    // notifications.
    const std::vector<unsigned> shown = ReminderRecord::TakeShown(*_setup.Store);
    if (shown.empty() || !_setup.SessionAvailable) return;
    LibnotifyPoster poster(_setup.AppName, _setup.IconFolder, _setup.DesktopEntry);
    poster.Close(shown);
}

void DesktopLocalNotifications::SetRemindersOn(bool on) {
    // Pending reminders stay in the record while the switch is off, so switching it on again makes
    // timers for those still ahead.
    if (on == _record.On) return;
    {
        std::lock_guard lock(_recordMutex);
        _record.On = on;
    }
    Save();
    if (!TimersWork()) return;
    if (on)
        CreateFutureTimers();
    else
        _timers->Stop(PendingIds());
}

void DesktopLocalNotifications::WaitForTimers() {
    _writer->Flush();
    if (TimersWork()) _timers->WaitUntilIdle();
}

// Call this with _recordMutex released: UpdateAutostart locks it again, and a std::mutex locked
// twice by one thread deadlocks.
void DesktopLocalNotifications::Save() {
    _writer->Changed();
    UpdateAutostart();
}

std::filesystem::path DesktopLocalNotifications::AutostartFileHere(const std::string& appId) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder;
    // Only absolute paths count; a relative XDG_CONFIG_HOME falls through to HOME. With
    // HOME=/home/player and appId "hueleaf" the result is
    // /home/player/.config/autostart/hueleaf-reminders.desktop. With neither usable, the empty
    // path turns the login entry off.
    if (config != nullptr && *config == '/')
        folder = config;
    else if (home != nullptr && *home == '/')
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "autostart" / (appId + "-reminders.desktop");
}

namespace {
// An Exec argument: quoted, the characters the quotes reserve escaped with a backslash, then
// every backslash escaped again as the file format wants; '%' doubled so it is no field code.
std::string ExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        const bool reserved = c == '"' || c == '`' || c == '$' || c == '\\';
        // Two backslashes go in front of a reserved character, since reading the file halves them
        // and the quotes take the one left. So a$5% becomes "a\\$5%%", and a single backslash
        // becomes four.
        if (reserved) quoted += "\\\\";
        if (c == '%') quoted += '%';
        quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return quoted + "\"";
}
}  // namespace

std::string DesktopLocalNotifications::AutostartEntry(const ReminderTimers::Setup& game) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Hueleaf reminders\n"
           "Comment=Sets the game's reminders again after a login\n"
           "Exec=" +
           ExecArgument(game.Game.string()) + " --data-dir " + ExecArgument(game.DataFolder.string()) +
           " --rearm-reminders\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

void DesktopLocalNotifications::UpdateAutostart() {
    if (_setup.AutostartFile.empty()) return;
    bool wanted = false;
    {
        std::lock_guard lock(_recordMutex);
        wanted = _record.On && _setup.SessionAvailable && !_record.After(_setup.Clock()).empty();
    }
    // Empty until the first call, and an empty optional equals neither true nor false, so that
    // call goes through. It thus removes an entry left by an earlier run even when nothing is
    // ahead. Later calls touch the disk only when the answer changes.
    if (_autostartWritten == wanted) return;
    _autostartWritten = wanted;
    std::error_code error;
    if (!wanted) {
        std::filesystem::remove(_setup.AutostartFile, error);
        return;
    }
    std::filesystem::create_directories(_setup.AutostartFile.parent_path(), error);
    // The text goes to a neighbour ending in .desktop.partial, which is renamed over the real name
    // once the stream has closed, so a login does not find a half-written entry.
    std::filesystem::path partial = _setup.AutostartFile;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << AutostartEntry(_setup.Timers);
        if (!out) {
            Log::Warning("Reminders: the login entry " + _setup.AutostartFile.string() + " could not be written");
            return;
        }
    }
    std::filesystem::rename(partial, _setup.AutostartFile, error);
}

std::vector<int> DesktopLocalNotifications::PendingIds() const {
    std::vector<int> ids;
    for (const LocalNotification& pending : _record.Pending) ids.push_back(pending.Id);
    return ids;
}

void DesktopLocalNotifications::CreateFutureTimers() {
    // Set ahead of the early returns, so Initialize tries this once even if the switch is off;
    // SetRemindersOn calls here whatever the flag says.
    _timersMade = true;
    if (!_record.On || !TimersWork()) return;
    const std::vector<LocalNotification> future = _record.After(_setup.Clock());
    if (future.empty()) return;
    // Timers still alive from an earlier run of this session would refuse to be made twice.
    std::vector<int> ids;
    for (const LocalNotification& reminder : future) ids.push_back(reminder.Id);
    // Commands run in the order queued, so the unit names are free again before they are reused.
    // With reminder 3 past and 4 and 5 ahead, the queue gets one stop for 4 and 5, then a create
    // for each.
    _timers->Stop(ids);
    for (const LocalNotification& reminder : future) _timers->Create(reminder);
}

}  // namespace hueleaf
