#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/LocalNotifications.h"

namespace hueleaf {

// Turns pending reminders into systemd user timers, so they are posted while the game is not
// running: one transient timer "hueleaf-reminder-<id>" per reminder, firing at its local time
// and running `<game> --data-dir <folder> --post-reminder <id>`. systemd-run and systemctl get
// argument vectors, never a shell command line.
//
// Each program run takes a few tens of milliseconds, and a month has some sixty reminders, so the
// runs happen in order on a worker thread of their own and the game's frames never wait for
// them. Before the first, one probe asks the user manager whether it answers at all; when it
// does not (no user session) nothing more is run and the service says so once. Quitting never
// waits on reminders: destruction drops the runs not yet started and stops the one under way
// (the record keeps every reminder, and the next start makes their timers again).
//
// The timers themselves are transient and go at logout; the autostart entry the service keeps
// (see DesktopLocalNotifications) makes them again when the player logs in.
class ReminderTimers {
public:
    struct Setup {
        std::filesystem::path Game;        // absolute path of the game's executable
        std::filesystem::path DataFolder;  // the folder whose store holds the record
    };

    explicit ReminderTimers(Setup setup);
    ~ReminderTimers();
    ReminderTimers(const ReminderTimers&) = delete;
    ReminderTimers& operator=(const ReminderTimers&) = delete;

    [[nodiscard]] static std::string UnitName(int id);
    [[nodiscard]] std::vector<std::string> CreateCommand(const LocalNotification& reminder) const;
    [[nodiscard]] static std::vector<std::string> StopCommand(const std::vector<int>& ids);
    // Answers without an error only where a user manager runs for this user.
    [[nodiscard]] static std::vector<std::string> ProbeCommand();

    void Create(const LocalNotification& reminder);
    // Stops the timers of these reminders (one program run for all of them).
    void Stop(const std::vector<int>& ids);
    // Blocks until every run asked for so far has ended.
    void WaitUntilIdle();

private:
    void Enqueue(std::vector<std::string> argv);
    void Work();
    void Report(const std::vector<std::string>& argv, const std::string& error);
    // On the worker, before anything else.
    void Probe();

    Setup _setup;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::vector<std::string>> _queue;
    bool _running = false;
    bool _stopping = false;
    bool _reported = false;
    bool _available = true;
    std::atomic<bool> _abort{false};
    std::thread _worker;
};

}  // namespace hueleaf
