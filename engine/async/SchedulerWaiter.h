#pragma once
#include <coroutine>

namespace hueleaf {

class Scheduler;

// Base of every awaiter the Scheduler resumes. The awaiter lives in the suspended coroutine's
// frame; when that frame is destroyed while waiting (routine stopped, engine shut down) the
// destructor takes the awaiter off the scheduler's lists, so it is never resumed.
class SchedulerWaiter {
public:
    SchedulerWaiter() = default;
    // A copy is a fresh awaiter: it is not on any list.
    SchedulerWaiter(const SchedulerWaiter&) {}
    SchedulerWaiter& operator=(const SchedulerWaiter&) = delete;
    virtual ~SchedulerWaiter();

protected:
    // Puts `coroutine` on the list of the Tasks phase (or of the EndOfFrame phase). It is polled
    // from the next frame on, in the order it began waiting.
    void WaitInTasksPhase(std::coroutine_handle<> coroutine);
    void WaitForEndOfFrame(std::coroutine_handle<> coroutine);

private:
    friend class Scheduler;
    void Queue(std::coroutine_handle<> coroutine, bool endOfFrame);
    // Called once per due phase; true resumes the coroutine. Must not resume anything itself.
    virtual bool Poll() = 0;

    Scheduler* _scheduler = nullptr;
    std::coroutine_handle<> _coroutine;
    bool _queued = false;
};

}  // namespace hueleaf
