/*
 * Makes and stops systemd user timers by running command-line programs on one worker thread, so
 * the game does not wait for them. Create and Stop build an argument list and queue it; Work first
 * probes for a user manager, then runs the queue one command at a time, in order. The mutex guards
 * the queue and the state flags, and _changed wakes both the worker and WaitUntilIdle. If the
 * probe fails, queued and later commands are dropped.
 */
#include "platform/notifications/ReminderTimers.h"

#include "platform/LocalCalendar.h"
#include "platform/Log.h"
#include "platform/system/ChildProcess.h"

namespace hueleaf {

namespace {
// systemd-run and systemctl answer quickly; one that hangs must not hold the queue for long.
constexpr std::chrono::seconds kRunLimit{10};
// Commands queued at the start wait behind the probe, so its limit is shorter.
constexpr std::chrono::seconds kProbeLimit{3};
}  // namespace

ReminderTimers::ReminderTimers(Setup setup) : _setup(std::move(setup)), _worker([this] { Work(); }) {}

// Commands not yet run are dropped, and _abort is handed to the running child call so that the
// join need not wait out its limit.
ReminderTimers::~ReminderTimers() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _abort = true;
    _changed.notify_all();
    _worker.join();
}

// The name depends on the id alone, which is how Stop finds what Create made: reminder 7 is
// hueleaf-reminder-7, and its timer unit adds ".timer".
std::string ReminderTimers::UnitName(int id) { return "hueleaf-reminder-" + std::to_string(id); }

// Each element reaches the program as one argument, so paths with spaces need no quoting.
// AccuracySec is set because systemd may otherwise fire a timer up to a minute late.
std::vector<std::string> ReminderTimers::CreateCommand(const LocalNotification& reminder) const {
    return {"systemd-run",
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + UnitName(reminder.Id),
            "--on-calendar=" + LocalCalendar::CalendarSpec(reminder.DeliveryTime),
            "--timer-property=AccuracySec=1s",
            "--description=Hueleaf reminder " + std::to_string(reminder.Id),
            _setup.Game.string(),
            "--data-dir",
            _setup.DataFolder.string(),
            "--post-reminder",
            std::to_string(reminder.Id)};
}

std::vector<std::string> ReminderTimers::ProbeCommand() { return {"systemctl", "--user", "show-environment"}; }

std::vector<std::string> ReminderTimers::StopCommand(const std::vector<int>& ids) {
    std::vector<std::string> argv{"systemctl", "--user", "stop"};
    // Only the timer unit is stopped, not the service it starts, so a reminder already being
    // posted is left to finish.
    for (int id : ids) argv.push_back(UnitName(id) + ".timer");
    return argv;
}

void ReminderTimers::Create(const LocalNotification& reminder) { Enqueue(CreateCommand(reminder)); }

void ReminderTimers::Stop(const std::vector<int>& ids) {
    if (!ids.empty()) Enqueue(StopCommand(ids));
}

void ReminderTimers::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the last command has left it while it still runs, and _running
    // covers that time.
    _changed.wait(lock, [this] { return _queue.empty() && !_running; });
}

void ReminderTimers::Enqueue(std::vector<std::string> argv) {
    {
        std::lock_guard lock(_mutex);
        if (!_available || _stopping) return;
        _queue.push_back(std::move(argv));
    }
    _changed.notify_all();
}

void ReminderTimers::Probe() {
    const ChildProcess::Result result = ChildProcess::Run(ProbeCommand(), kProbeLimit, &_abort);
    // An abort means shutdown, not a missing session, so it is neither logged nor counted as
    // unavailable.
    if (result.Succeeded() || _abort) return;
    {
        std::lock_guard lock(_mutex);
        _available = false;
        _queue.clear();
    }
    Log::Info("Reminders: no user session (" + result.Error + "); reminders are recorded, not scheduled");
}

void ReminderTimers::Work() {
    {
        std::lock_guard lock(_mutex);
        _running = true;
    }
    Probe();
    std::unique_lock lock(_mutex);
    _running = false;
    _changed.notify_all();
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        std::vector<std::string> argv = std::move(_queue.front());
        _queue.pop_front();
        _running = true;
        // The lock is released while the child runs; otherwise Enqueue would block the game for up
        // to ten seconds.
        lock.unlock();
        const ChildProcess::Result result = ChildProcess::Run(argv, kRunLimit, &_abort);
        if (_abort) return;
        // Stopping a timer that is already gone (fired, or forgotten at logout) is not a fault.
        const bool stop = argv.size() > 1 && argv[0] == "systemctl";
        // Exit code 5 is excused for systemctl only; a failing systemd-run is reported whatever
        // its code.
        if (!result.Succeeded() && !(stop && result.ExitCode == 5)) Report(argv, result.Error);
        lock.lock();
        _running = false;
        _changed.notify_all();
    }
}

void ReminderTimers::Report(const std::vector<std::string>& argv, const std::string& error) {
    // Once per run: a session without a user manager fails every call the same way.
    if (_reported) return;
    _reported = true;
    Log::Warning("Reminders: " + argv[0] + " failed (" + error +
                 "); reminders stay recorded and are scheduled again at the next start");
}

}  // namespace hueleaf
