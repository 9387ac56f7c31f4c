#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/async/TaskAwaiterBase.h"
#include "engine/async/TaskValueCore.h"

namespace hueleaf {

// The typed side of TaskAwaiterBase: the await yields the awaited Task's value.
template <class T>
class TaskAwaiter final : public TaskAwaiterBase {
public:
    TaskAwaiter(std::shared_ptr<TaskValueCore<T>> core, bool owning) : TaskAwaiterBase(std::move(core), owning) {}

    T await_resume() const {
        RethrowOutcome();
        if constexpr (!std::is_void_v<T>) {
            if (!Core()) throw std::logic_error("awaiting an empty Task that should produce a value");
            return static_cast<const TaskValueCore<T>&>(*Core()).Value();
        }
    }
};

}  // namespace hueleaf
