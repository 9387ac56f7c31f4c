/*
 * Ties a coroutine's return to its shared core: the constructor makes the core and gives it this
 * promise's own frame, and co_return marks it finished. The value lives in the core, so it
 * outlasts the frame.
 */
#pragma once
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/async/TaskPromiseBase.h"
#include "engine/async/TaskValueCore.h"

namespace hueleaf {

template <class T>
class Task;

// The promise of Task<T>: stores the value of `co_return`.
template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    TaskPromise()
        : TaskPromiseBase(std::make_shared<TaskValueCore<T>>(), std::coroutine_handle<TaskPromise>::from_promise(*this)) {}

    Task<T> get_return_object();
    void return_value(T value) {
        // The cast holds because the constructor made this core type; the value is stored before
        // the status says Finished.
        static_cast<TaskValueCore<T>&>(*Core()).SetValue(std::move(value));
        Core()->Finish();
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    TaskPromise()
        : TaskPromiseBase(std::make_shared<TaskValueCore<void>>(), std::coroutine_handle<TaskPromise>::from_promise(*this)) {}

    Task<void> get_return_object();
    void return_void() { Core()->Finish(); }
};

}  // namespace hueleaf
