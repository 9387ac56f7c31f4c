#pragma once
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/async/TaskStatus.h"

namespace hueleaf {

class SchedulerWaiter;
class TaskAwaiterBase;

// The state of one asynchronous sequence, shared by its coroutine frame and every handle to it, so
// status and outcome stay readable after the frame is gone. The frame is destroyed as soon as the
// body ends, or when the sequence is stopped from outside.
class TaskCore {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    virtual ~TaskCore() = default;

    [[nodiscard]] TaskStatus Status() const { return _status; }
    [[nodiscard]] bool IsRunning() const { return _status == TaskStatus::Running; }
    // The failure or cancellation the sequence ended with (none while running or when finished).
    // Reading it counts as handling the failure: it is no longer reported as unobserved.
    [[nodiscard]] std::exception_ptr Exception();

    // Stops the sequence: its frame is destroyed now when it is suspended, or at its next await
    // when it is running (it cannot be torn down under its own feet). It ends as cancelled.
    void Stop();

    // Used by the coroutine machinery.
    void AttachFrame(std::coroutine_handle<> frame) { _frame = frame; }
    void FrameDestroyed();
    void SetSuspended(bool suspended) { _suspended = suspended; }
    [[nodiscard]] bool IsSuspended() const { return _suspended; }
    [[nodiscard]] bool StopRequested() const { return _stopRequested; }
    void Finish() { _status = TaskStatus::Finished; }
    void Fail(std::exception_ptr error);
    // The one awaiter waiting for this sequence; it resumes when the sequence ends.
    void SetAwaiter(TaskAwaiterBase* awaiter);
    void ReleaseAwaiter(const TaskAwaiterBase* awaiter);
    // Called once the body has ended and the frame is gone: the coroutine to run next.
    [[nodiscard]] std::coroutine_handle<> Complete(const std::shared_ptr<TaskCore>& self);
    [[nodiscard]] bool IsObserved() const { return _observed; }

private:
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::coroutine_handle<> _frame;
    TaskAwaiterBase* _awaiter = nullptr;
    bool _suspended = false;
    bool _stopRequested = false;
    bool _observed = false;
};

}  // namespace hueleaf
