#pragma once
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/async/TaskAwaiter.h"
#include "engine/async/TaskPromise.h"
#include "engine/async/TaskStatus.h"
#include "engine/async/TaskValueCore.h"

namespace hueleaf {

// An asynchronous sequence nobody owns. Calling a coroutine that returns Task runs it at once up
// to its first suspension (like starting an async method without awaiting it); the frame loop
// resumes it after that (see Scheduler and the awaitables in Wait.h). The handle is cheap to copy
// and stays readable after the sequence ends.
//
// `co_await task` inside another Task waits for it: the awaiting one resumes when it ends, and its
// failure or cancellation is rethrown there. A failure nobody awaits or reads is written to stderr
// by the Scheduler; it never escapes into the frame loop.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    // An empty handle: reads as finished, awaiting it does not suspend.
    Task() = default;

    [[nodiscard]] TaskStatus Status() const { return _core ? _core->Status() : TaskStatus::Finished; }
    [[nodiscard]] bool IsRunning() const { return Status() == TaskStatus::Running; }
    // The failure or cancellation it ended with; none otherwise. Reading it handles the failure.
    [[nodiscard]] std::exception_ptr Exception() const { return _core ? _core->Exception() : nullptr; }

    // The value of a finished task; rethrows its failure or cancellation; logic_error while running.
    template <class U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] const U& Result() const {
        if (!_core) throw std::logic_error("Task::Result: empty task");
        if (_core->IsRunning()) throw std::logic_error("Task::Result: the task is still running");
        if (auto error = _core->Exception()) std::rethrow_exception(error);
        return _core->Value();
    }

    // Awaiting a named task only waits for it; awaiting a temporary makes it part of the awaiter.
    TaskAwaiter<T> operator co_await() const& { return TaskAwaiter<T>(_core, false); }
    TaskAwaiter<T> operator co_await() && { return TaskAwaiter<T>(std::move(_core), true); }

    [[nodiscard]] const std::shared_ptr<TaskValueCore<T>>& Core() const { return _core; }

private:
    friend class TaskPromise<T>;
    explicit Task(std::shared_ptr<TaskValueCore<T>> core) : _core(std::move(core)) {}

    std::shared_ptr<TaskValueCore<T>> _core;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskValueCore<T>>(Core()));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskValueCore<void>>(Core()));
}

}  // namespace hueleaf
