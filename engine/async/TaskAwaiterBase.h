#pragma once
#include <coroutine>
#include <memory>

#include "engine/async/SchedulerWaiter.h"
#include "engine/async/TaskCore.h"

namespace hueleaf {

// Waits for a Task from inside another coroutine. When the awaited sequence ends, the awaiting one
// resumes at once; a failure or cancellation is rethrown from the await.
//
// An owning awaiter (made by `co_await SomeTask()`, awaiting a temporary) makes the awaited
// sequence part of the awaiting one: when the awaiting frame is destroyed while waiting, the
// awaited sequence is stopped too. Awaiting a named Task only waits for it and leaves it running.
class TaskAwaiterBase : public SchedulerWaiter {
public:
    TaskAwaiterBase(std::shared_ptr<TaskCore> core, bool owning) : _core(std::move(core)), _owning(owning) {}
    // Moving leaves the source inert (it neither waits nor stops anything when destroyed).
    TaskAwaiterBase(TaskAwaiterBase&& other) noexcept
        : SchedulerWaiter(other), _core(std::move(other._core)), _owning(other._owning) {}
    ~TaskAwaiterBase() override;

    [[nodiscard]] bool await_ready() const { return !_core || !_core->IsRunning(); }
    void await_suspend(std::coroutine_handle<> awaiting);

    // Used by TaskCore.
    [[nodiscard]] std::coroutine_handle<> Awaiting() const { return _awaiting; }
    // The awaited sequence was stopped from outside: resume the awaiting one at the next Tasks
    // phase (not inside whatever stopped it), where the await throws the cancellation.
    void ResumeLater();

protected:
    // Rethrows the failure or cancellation the awaited sequence ended with.
    void RethrowOutcome() const;
    [[nodiscard]] const std::shared_ptr<TaskCore>& Core() const { return _core; }

private:
    bool Poll() override { return true; }

    std::shared_ptr<TaskCore> _core;
    std::coroutine_handle<> _awaiting;
    bool _owning;
};

}  // namespace hueleaf
