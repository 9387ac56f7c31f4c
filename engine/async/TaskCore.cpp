/*
 * Records how a coroutine ended and picks what runs next. When a body ends, Finish or Fail sets
 * the status, destroying the frame calls FrameDestroyed, and Complete then hands control to the
 * awaiter. A frame destroyed before its body ended reaches FrameDestroyed still Running, and that
 * is what turns it into Cancelled.
 */
#include "engine/async/TaskCore.h"

#include <stdexcept>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/async/TaskAwaiterBase.h"
#include "engine/core/Engine.h"

namespace hueleaf {

namespace {
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

std::exception_ptr TaskCore::Exception() {
    _observed = true;
    return _error;
}

void TaskCore::Stop() {
    if (!_frame) return;
    // Destroying the frame runs the promise's destructor, which calls FrameDestroyed and clears
    // _frame, so a later Stop returns at once.
    if (_suspended)
        _frame.destroy();
    else
        _stopRequested = true;
}

void TaskCore::Fail(std::exception_ptr error) {
    _status = IsCancellation(error) ? TaskStatus::Cancelled : TaskStatus::Failed;
    _error = std::move(error);
}

void TaskCore::FrameDestroyed() {
    _frame = {};
    if (_status != TaskStatus::Running) return;
    // Destroyed before its body ended: stopped from outside.
    _status = TaskStatus::Cancelled;
    _error = std::make_exception_ptr(OperationCanceledException());
    if (_awaiter != nullptr) std::exchange(_awaiter, nullptr)->ResumeLater();
}

void TaskCore::SetAwaiter(TaskAwaiterBase* awaiter) {
    if (_awaiter != nullptr) throw std::logic_error("a Task can be awaited by one coroutine at a time");
    _awaiter = awaiter;
}

void TaskCore::ReleaseAwaiter(const TaskAwaiterBase* awaiter) {
    if (_awaiter == awaiter) _awaiter = nullptr;
}

std::coroutine_handle<> TaskCore::Complete(const std::shared_ptr<TaskCore>& self) {
    if (_awaiter != nullptr) return std::exchange(_awaiter, nullptr)->Awaiting();
    // Reached only without an awaiter, since an awaiter gets the failure rethrown. Cancellations
    // are not reported, nor is a failure already read through Exception.
    if (_status == TaskStatus::Failed && !_observed && Engine::HasCurrent())
        Engine::Current().Get<Scheduler>().ReportLater(self);
    return std::noop_coroutine();
}

}  // namespace hueleaf
