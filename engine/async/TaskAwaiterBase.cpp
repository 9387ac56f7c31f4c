#include "engine/async/TaskAwaiterBase.h"

#include "engine/core/Engine.h"

namespace hueleaf {

TaskAwaiterBase::~TaskAwaiterBase() {
    if (!_core) return;
    _core->ReleaseAwaiter(this);
    if (_owning) _core->Stop();
}

void TaskAwaiterBase::await_suspend(std::coroutine_handle<> awaiting) {
    _core->SetAwaiter(this);
    _awaiting = awaiting;
}

void TaskAwaiterBase::ResumeLater() {
    // Without an engine no frame loop could resume it; the awaiting frame stays suspended.
    if (Engine::HasCurrent()) WaitInTasksPhase(_awaiting);
}

void TaskAwaiterBase::RethrowOutcome() const {
    if (!_core) return;
    if (auto error = _core->Exception()) std::rethrow_exception(error);
}

}  // namespace hueleaf
