#include "engine/async/Wait.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Engine.h"

namespace hueleaf {

namespace {
// Sums of frame steps land a hair short of round durations (three steps of 0.1f fall short of
// 0.3f); a wait this close to its end counts as done instead of costing a whole extra frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

bool Wait::await_ready() {
    if (_kind != Kind::Condition) return false;
    return _predicate();
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    if (_kind == Kind::EndOfFrame)
        WaitForEndOfFrame(coroutine);
    else
        WaitInTasksPhase(coroutine);
}

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
    if (_cancelled) throw OperationCanceledException();
}

bool Wait::Poll() {
    const Engine& engine = Engine::Current();
    switch (_kind) {
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return true;
        case Kind::ScaledTime:
            return TimeIsUp(engine.deltaTime);
        case Kind::RealTime:
            return TimeIsUp(engine.unscaledDeltaTime);
        case Kind::Condition:
            try {
                return _predicate();
            } catch (...) {
                _error = std::current_exception();
                return true;
            }
    }
    return true;
}

bool Wait::TimeIsUp(float frameSeconds) {
    // Cancellation wins over a time that runs out in the same frame: it came first.
    if (_token.IsCancellationRequested()) {
        _cancelled = true;
        return true;
    }
    _elapsed += frameSeconds;
    return _elapsed + kTimeTolerance >= _seconds;
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }

Wait Delay(float seconds, CancellationToken token) {
    Wait wait(Wait::Kind::ScaledTime);
    wait._seconds = seconds;
    wait._token = std::move(token);
    return wait;
}

Wait DelayRealtime(float seconds, CancellationToken token) {
    Wait wait(Wait::Kind::RealTime);
    wait._seconds = seconds;
    wait._token = std::move(token);
    return wait;
}

Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

Wait WaitUntil(std::function<bool()> predicate) {
    Wait wait(Wait::Kind::Condition);
    wait._predicate = std::move(predicate);
    return wait;
}

}  // namespace hueleaf
