#pragma once
#include <coroutine>
#include <exception>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/SchedulerWaiter.h"

namespace hueleaf {

// What a Task body awaits to let frames pass; made by the functions below. Every wait is checked
// from the frame after the one it began in, so the frame time that had already passed when it
// began is never counted. Waiters resume in the order they began waiting.
class Wait final : public SchedulerWaiter {
public:
    bool await_ready();
    void await_suspend(std::coroutine_handle<> coroutine);
    // Throws OperationCanceledException when the token ended the wait, or the predicate's failure.
    void await_resume() const;

private:
    enum class Kind { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };
    explicit Wait(Kind kind) : _kind(kind) {}

    friend Wait NextFrame();
    friend Wait Delay(float seconds, CancellationToken token);
    friend Wait DelayRealtime(float seconds, CancellationToken token);
    friend Wait EndOfFrame();
    friend Wait WaitUntil(std::function<bool()> predicate);

    bool Poll() override;
    [[nodiscard]] bool TimeIsUp(float frameSeconds);

    Kind _kind;
    double _seconds = 0.0;
    double _elapsed = 0.0;
    CancellationToken _token;
    std::function<bool()> _predicate;
    bool _cancelled = false;
    std::exception_ptr _error;
};

// Resume at the next frame's Tasks phase.
Wait NextFrame();
// Resume at the first Tasks phase at which `seconds` of scaled time (frame time x time scale) have
// passed; a time scale of 0 holds it. When `token` is cancelled before the time is up, the await
// ends at the next Tasks phase with OperationCanceledException.
Wait Delay(float seconds, CancellationToken token = {});
// As Delay, counting real time (not slowed or stopped by the time scale).
Wait DelayRealtime(float seconds, CancellationToken token = {});
// Resume in the EndOfFrame phase of this frame, after the frame has been drawn (a wait begun
// during that phase resumes at the next frame's).
Wait EndOfFrame();
// Resume at the first Tasks phase at which `predicate` holds; no suspension when it holds already.
Wait WaitUntil(std::function<bool()> predicate);

}  // namespace hueleaf
