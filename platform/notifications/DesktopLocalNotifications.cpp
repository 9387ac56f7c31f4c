#include "platform/notifications/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/notifications/LibnotifyPoster.h"
#include "platform/system/DetachedProcess.h"

namespace hueleaf {

DesktopLocalNotifications::DesktopLocalNotifications(Setup setup)
    : _setup(std::move(setup)), _record(ReminderRecord::Load(*_setup.Store)) {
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
        bus = runtime != nullptr && *runtime != '\0' &&
              std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
    }
    return bus && DetachedProcess::FindProgram("systemd-run").has_value();
}

void DesktopLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // A desktop has no channel settings; the channel travels with each notification as its
    // category. What the start owes is the timers the session forgot.
    (void)channels;
    if (!_timersMade) CreateFutureTimers();
}

bool DesktopLocalNotifications::RequestPermission() { return _record.On; }

std::optional<LocalNotification> DesktopLocalNotifications::CreateNotification() {
    LocalNotification notification;
    // Stored with the reminder it becomes; an id handed out and never scheduled is not missed.
    notification.Id = _record.NextId++;
    return notification;
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    std::erase_if(_record.Pending, [&](const LocalNotification& pending) { return pending.Id == notification.Id; });
    _record.Pending.push_back(notification);
    _record.Save(*_setup.Store);
    if (_record.On && TimersWork()) _timers->Create(notification);
}

void DesktopLocalNotifications::CancelAllPending() {
    if (TimersWork()) _timers->Stop(PendingIds());
    _record.Pending.clear();
    _record.Save(*_setup.Store);
}

void DesktopLocalNotifications::CancelPending(int id) {
    if (_record.Find(id) == nullptr) return;
    if (TimersWork()) _timers->Stop({id});
    std::erase_if(_record.Pending, [id](const LocalNotification& pending) { return pending.Id == id; });
    _record.Save(*_setup.Store);
}

void DesktopLocalNotifications::CancelAllDisplayed() {
    const std::vector<unsigned> shown = ReminderRecord::TakeShown(*_setup.Store);
    if (shown.empty() || !_setup.SessionAvailable) return;
    LibnotifyPoster poster(_setup.AppName, _setup.IconFolder, _setup.DesktopEntry);
    poster.Close(shown);
}

void DesktopLocalNotifications::SetRemindersOn(bool on) {
    if (on == _record.On) return;
    _record.On = on;
    _record.Save(*_setup.Store);
    if (!TimersWork()) return;
    if (on)
        CreateFutureTimers();
    else
        _timers->Stop(PendingIds());
}

void DesktopLocalNotifications::WaitForTimers() {
    if (TimersWork()) _timers->WaitUntilIdle();
}

std::vector<int> DesktopLocalNotifications::PendingIds() const {
    std::vector<int> ids;
    for (const LocalNotification& pending : _record.Pending) ids.push_back(pending.Id);
    return ids;
}

void DesktopLocalNotifications::CreateFutureTimers() {
    _timersMade = true;
    if (!_record.On || !TimersWork()) return;
    const std::vector<LocalNotification> future = _record.After(_setup.Clock());
    if (future.empty()) return;
    // Timers still alive from an earlier run of this session would refuse to be made twice.
    std::vector<int> ids;
    for (const LocalNotification& reminder : future) ids.push_back(reminder.Id);
    _timers->Stop(ids);
    for (const LocalNotification& reminder : future) _timers->Create(reminder);
}

}  // namespace hueleaf
