/*
 * Links an awaiter to the current engine's Scheduler while it waits.
 */
#include "engine/async/SchedulerWaiter.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"

namespace hueleaf {

SchedulerWaiter::~SchedulerWaiter() {
    // The Scheduler clears the flag before resuming, so only an awaiter still listed is forgotten;
    // otherwise the list would keep a dangling pointer.
    if (_queued) _scheduler->Forget(*this);
}

void SchedulerWaiter::WaitInTasksPhase(std::coroutine_handle<> coroutine) { Queue(coroutine, false); }

void SchedulerWaiter::WaitForEndOfFrame(std::coroutine_handle<> coroutine) { Queue(coroutine, true); }

void SchedulerWaiter::Queue(std::coroutine_handle<> coroutine, bool endOfFrame) {
    _coroutine = coroutine;
    _scheduler = &Engine::Current().Get<Scheduler>();
    _scheduler->Enqueue(*this, endOfFrame);
}

}  // namespace hueleaf
