#include "engine/async/Scheduler.h"

#include <algorithm>
#include <iostream>

#include "engine/async/SchedulerWaiter.h"
#include "engine/async/TaskCore.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace hueleaf {

Scheduler::~Scheduler() {
    // Frames made after Shutdown (by teardown callbacks of the last objects) go here.
    DestroyAllFrames();
}

void Scheduler::Tick(FramePhase phase) {
    if (phase == FramePhase::Tasks) {
        ReportUnobserved();
        Resume(_tasksPhase, _tasksResuming, true);
        std::erase_if(_routines, [](const OwnedRoutine& r) { return !r.core->IsRunning(); });
    } else if (phase == FramePhase::EndOfFrame) {
        Resume(_endOfFrame, _endOfFrameResuming, false);
    }
}

void Scheduler::Shutdown() {
    DestroyAllFrames();
    ReportUnobserved();
}

void Scheduler::DestroyAllFrames() {
    _routines.clear();
    _tasksPhase.clear();
    _endOfFrame.clear();
    // Destroying one frame can destroy others (the tasks it owned); take them one at a time.
    while (!_liveFrames.empty()) {
        TaskCore* core = *_liveFrames.begin();
        if (!core->IsSuspended()) {
            // Only a frame that is executing right now; nothing can destroy it safely.
            _liveFrames.erase(core);
            continue;
        }
        core->Stop();
    }
}

void Scheduler::Enqueue(SchedulerWaiter& waiter, bool endOfFrame) {
    waiter._queued = true;
    const long frame = Engine::Current().frameCount;
    (endOfFrame ? _endOfFrame : _tasksPhase).push_back({&waiter, frame});
}

void Scheduler::Forget(const SchedulerWaiter& waiter) {
    for (auto* list : {&_tasksPhase, &_tasksResuming, &_endOfFrame, &_endOfFrameResuming})
        for (Entry& entry : *list)
            if (entry.waiter == &waiter) entry.waiter = nullptr;
}

void Scheduler::Resume(std::vector<Entry>& waiting, std::vector<Entry>& resuming, bool checkFrame) {
    // Waiters that begin waiting while these resume land in `waiting` and wait for the next round.
    resuming.swap(waiting);
    const long now = Engine::Current().frameCount;
    for (std::size_t i = 0; i < resuming.size(); ++i) {
        SchedulerWaiter* waiter = resuming[i].waiter;
        if (waiter == nullptr || (checkFrame && resuming[i].frame >= now)) continue;
        if (!waiter->Poll()) continue;
        resuming[i].waiter = nullptr;
        waiter->_queued = false;
        waiter->_coroutine.resume();
    }
    std::erase_if(resuming, [](const Entry& e) { return e.waiter == nullptr; });
    // Those still waiting began before every newcomer: they keep their place in front.
    resuming.insert(resuming.end(), waiting.begin(), waiting.end());
    waiting.clear();
    waiting.swap(resuming);
}

void Scheduler::OnComponentLeave(Component& component) { StopRoutines(component); }

void Scheduler::Adopt(const Component& owner, std::shared_ptr<TaskCore> core) {
    _routines.push_back({&owner, std::move(core)});
}

void Scheduler::StopRoutines(const Component& owner) {
    // Nearly every component leaving owns no routine: it costs one look over the few there are.
    const auto owned = [&owner](const OwnedRoutine& r) { return r.owner == &owner; };
    if (std::none_of(_routines.begin(), _routines.end(), owned)) return;
    std::vector<std::shared_ptr<TaskCore>> stopping;
    for (const OwnedRoutine& routine : _routines)
        if (routine.owner == &owner) stopping.push_back(routine.core);
    std::erase_if(_routines, owned);
    for (const auto& core : stopping) core->Stop();
}

void Scheduler::ReportLater(std::shared_ptr<TaskCore> core) { _unobserved.push_back(std::move(core)); }

void Scheduler::ReportUnobserved() {
    std::vector<std::shared_ptr<TaskCore>> due;
    due.swap(_unobserved);
    for (const auto& core : due) {
        if (core->IsObserved()) continue;
        try {
            std::rethrow_exception(core->Exception());
        } catch (const std::exception& error) {
            std::cerr << "hueleaf: a task nobody awaited failed: " << error.what() << '\n';
        } catch (...) {
            std::cerr << "hueleaf: a task nobody awaited failed with a non-standard exception\n";
        }
    }
}

}  // namespace hueleaf
