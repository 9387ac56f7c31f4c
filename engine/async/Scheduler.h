#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hueleaf {

class Component;
class SchedulerWaiter;
class TaskCore;

// Resumes suspended coroutines from the frame loop: waiters of the Tasks phase (next frame, delays,
// conditions, awaited tasks that were stopped) in the order they began waiting, end-of-frame
// waiters in the EndOfFrame phase. It also owns the routines of components, and on engine shutdown
// destroys every coroutine frame still suspended. Reach it with Engine::Current().Get<Scheduler>().
class Scheduler final : public EngineSystem {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() override;

    void Tick(FramePhase phase) override;
    void Shutdown() override;
    void OnComponentLeave(Component& component) override;
    [[nodiscard]] bool WatchesComponentLeave() const override { return true; }

    // Coroutine frames of Tasks that exist right now (suspended, or running at the moment).
    [[nodiscard]] std::size_t LiveFrameCount() const { return _liveFrames.size(); }

private:
    friend class SchedulerWaiter;
    friend class TaskPromiseBase;
    friend class TaskCore;
    friend class Routine;

    struct Entry {
        SchedulerWaiter* waiter;
        long frame;  // frame in which it began waiting; polled from the next one on
    };
    struct OwnedRoutine {
        const Component* owner;
        std::shared_ptr<TaskCore> core;
    };

    void Enqueue(SchedulerWaiter& waiter, bool endOfFrame);
    void Forget(const SchedulerWaiter& waiter);
    void Resume(std::vector<Entry>& waiting, std::vector<Entry>& resuming, bool checkFrame);
    void AddLiveFrame(TaskCore& core) { _liveFrames.insert(&core); }
    void RemoveLiveFrame(TaskCore& core) { _liveFrames.erase(&core); }
    void DestroyAllFrames();
    void Adopt(const Component& owner, std::shared_ptr<TaskCore> core);
    void StopRoutines(const Component& owner);
    // A failure that nobody awaited: reported at the next Tasks phase unless read before.
    void ReportLater(std::shared_ptr<TaskCore> core);
    void ReportUnobserved();

    std::vector<Entry> _tasksPhase;
    std::vector<Entry> _tasksResuming;
    std::vector<Entry> _endOfFrame;
    std::vector<Entry> _endOfFrameResuming;
    std::unordered_set<TaskCore*> _liveFrames;
    std::vector<OwnedRoutine> _routines;
    std::vector<std::shared_ptr<TaskCore>> _unobserved;
};

}  // namespace hueleaf
