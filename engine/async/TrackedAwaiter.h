#pragma once
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/async/TaskCore.h"

namespace hueleaf {

// Wraps every await inside a Task body. It records whether the coroutine is suspended, so a stop
// requested while the body is running (a routine deactivating its own object, say) is carried out
// at the body's next await instead of destroying a frame that is still executing.
template <class Awaiter>
class TrackedAwaiter {
public:
    TrackedAwaiter(Awaiter&& inner, TaskCore& core) : _inner(std::move(inner)), _core(core) {}

    bool await_ready() {
        if (_core.StopRequested()) return false;
        return _inner.await_ready();
    }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) {
        _core.SetSuspended(true);
        if (_core.StopRequested()) {
            self.destroy();  // this awaiter is gone with the frame: touch nothing after
            return std::noop_coroutine();
        }
        try {
            return Forward(self);
        } catch (...) {
            _core.SetSuspended(false);
            throw;
        }
    }

    decltype(auto) await_resume() {
        _core.SetSuspended(false);
        return _inner.await_resume();
    }

private:
    template <class Promise>
    std::coroutine_handle<> Forward(std::coroutine_handle<Promise> self) {
        using Result = decltype(_inner.await_suspend(self));
        if constexpr (std::is_void_v<Result>) {
            _inner.await_suspend(self);
            return std::noop_coroutine();
        } else if constexpr (std::is_same_v<Result, bool>) {
            if (_inner.await_suspend(self)) return std::noop_coroutine();
            _core.SetSuspended(false);
            return self;
        } else {
            return _inner.await_suspend(self);
        }
    }

    Awaiter _inner;
    TaskCore& _core;
};

// The awaiter an expression yields under co_await: its operator co_await, or the object itself.
template <class Awaitable>
decltype(auto) GetAwaiter(Awaitable&& awaitable) {
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); })
        return std::forward<Awaitable>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<Awaitable>(awaitable)); })
        return operator co_await(std::forward<Awaitable>(awaitable));
    else
        return std::decay_t<Awaitable>(std::forward<Awaitable>(awaitable));
}

}  // namespace hueleaf
