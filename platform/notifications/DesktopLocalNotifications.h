#pragma once
#include <functional>
#include <memory>
#include <mutex>

#include "platform/KeyValueStore.h"
#include "platform/LocalNotifications.h"
#include "platform/notifications/ReminderRecord.h"
#include "platform/notifications/ReminderRecordWriter.h"
#include "platform/notifications/ReminderTimers.h"

namespace hueleaf {

class LibnotifyPoster;

// The desktop's notifications service. Reminders are kept in the record in the game's store
// and, while the reminders switch is on, each becomes a systemd user timer that starts the game
// to post it. Timers vanish at logout and reboot, so every start makes them again for the
// reminders still ahead, and while any are ahead an autostart entry of the desktop session runs
// `hueleaf --rearm-reminders` at each login to do the same without the game being opened. Without a session bus or a user manager (CI, a headless box) the service says so once in
// the log and only keeps the record. A desktop needs no permission to post: the answer is the
// reminders switch.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    struct Setup {
        KeyValueStore* Store = nullptr;  // the game's store; outlives the service
        // A connection of the record's own to that store, written on the writer's thread; none:
        // the record is written into Store, which the game then leaves alone (tests).
        std::unique_ptr<KeyValueStore> RecordStore;
        std::function<LocalDateTime()> Clock;
        ReminderTimers::Setup Timers;
        // Whether timers can be made and notifications shown: a session bus and systemd-run.
        bool SessionAvailable = false;
        bool OpenedFromNotification = false;
        std::string AppName;
        std::filesystem::path IconFolder;
        std::string DesktopEntry;
        // The session's autostart entry that re-arms the timers at login (empty: none, tests
        // that do not look at it).
        std::filesystem::path AutostartFile;
    };

    explicit DesktopLocalNotifications(Setup setup);
    ~DesktopLocalNotifications() override;

    // A session bus is there ($DBUS_SESSION_BUS_ADDRESS, or the user's bus socket) and systemd-run
    // is on PATH.
    [[nodiscard]] static bool SessionAvailableHere();
    // $XDG_CONFIG_HOME/autostart (else ~/.config/autostart) / "<appId>-reminders.desktop".
    [[nodiscard]] static std::filesystem::path AutostartFileHere(const std::string& appId);
    // The entry's text: runs the game with --data-dir and --rearm-reminders, quoted as desktop
    // entries quote their Exec arguments.
    [[nodiscard]] static std::string AutostartEntry(const ReminderTimers::Setup& game);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool RequestPermission() override;
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllPending() override;
    void CancelPending(int id) override;
    void CancelAllDisplayed() override;
    [[nodiscard]] bool OpenedFromNotification() override { return _setup.OpenedFromNotification; }
    void SetRemindersOn(bool on) override;
    [[nodiscard]] bool RemindersOn() override { return _record.On; }

    // Blocks until the record is stored and the timer programs asked for so far have run.
    void WaitForTimers();

private:
    [[nodiscard]] bool TimersWork() const { return _timers != nullptr; }
    [[nodiscard]] std::vector<int> PendingIds() const;
    void CreateFutureTimers();
    void Save();
    // The autostart entry exists exactly while reminders are on, timers can be made and some
    // reminder is still ahead.
    void UpdateAutostart();

    Setup _setup;
    // The writer's thread reads the record too; every change on the game's side holds this.
    mutable std::mutex _recordMutex;
    ReminderRecord _record;
    std::unique_ptr<ReminderRecordWriter> _writer;
    std::unique_ptr<ReminderTimers> _timers;
    bool _timersMade = false;
    std::optional<bool> _autostartWritten;
};

}  // namespace hueleaf
