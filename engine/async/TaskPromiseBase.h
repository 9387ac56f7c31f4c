#pragma once
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/async/TaskCore.h"
#include "engine/async/TrackedAwaiter.h"

namespace hueleaf {

class Scheduler;

// What every Task coroutine shares: it starts at once and runs up to its first suspension inside
// the call that made it; once the body ends the frame destroys itself and control passes to the
// coroutine awaiting it, if any. Frames still suspended when the engine shuts down are destroyed
// by the Scheduler.
class TaskPromiseBase {
public:
    TaskPromiseBase(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame);
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    class FinalAwaiter {
    public:
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            std::shared_ptr<TaskCore> core = self.promise().Core();
            self.destroy();
            return core->Complete(core);
        }
        void await_resume() noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { _core->Fail(std::current_exception()); }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        using Awaiter = std::decay_t<decltype(GetAwaiter(std::forward<Awaitable>(awaitable)))>;
        return TrackedAwaiter<Awaiter>(GetAwaiter(std::forward<Awaitable>(awaitable)), *_core);
    }

    [[nodiscard]] const std::shared_ptr<TaskCore>& Core() const { return _core; }

private:
    std::shared_ptr<TaskCore> _core;
    Scheduler* _scheduler = nullptr;
};

}  // namespace hueleaf
