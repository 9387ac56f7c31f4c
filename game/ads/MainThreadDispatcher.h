#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace hueleaf {

// Raised by MainThreadDispatcher::Instance when no dispatcher object exists.
class DispatcherMissing : public std::runtime_error {
public:
    DispatcherMissing();
};

// The queue through which ad results from other threads reach the main thread. Any thread may
// enqueue; once per frame the main thread runs every queued action, oldest first. The drain holds
// the queue's lock throughout: work the main thread enqueues while it drains runs in the same
// drain, and other threads that enqueue meanwhile wait for the lock, so their work runs in the
// next one. The lock is re-entrant for that reason.
class MainThreadDispatcher : public Component {
    HUELEAF_COMPONENT(MainThreadDispatcher)
public:
    // A routine made and started on the main thread when its turn comes (a Task runs up to its
    // first wait as soon as it is made, so it cannot be made on the enqueuing thread).
    using RoutineFactory = std::function<Task<>()>;

    // The live dispatcher; DispatcherMissing when there is none. Any thread.
    static MainThreadDispatcher& Instance();
    [[nodiscard]] static bool Exists();

    // Any thread: queues a routine started on the dispatcher when dequeued.
    void Enqueue(RoutineFactory routine);
    // Any thread: queues `action`, run through ActionWrapper.
    void Enqueue(std::function<void()> action);

    // Layout code adds the dispatcher through here so the object carries the class's name.
    static MainThreadDispatcher* AddTo(GameObject& object);

protected:
    // Creation: the first dispatcher becomes the instance and survives scene loads; a duplicate
    // destroys its own object.
    void Awake() override;
    // Every frame: the drain.
    void Update() override;
    // Destruction: the instance gives up its place (under the lock, as workers read it).
    void OnDestroy() override;

private:
    // Runs `action`, then waits one frame.
    static Task<> ActionWrapper(std::function<void()> action);

    static std::recursive_mutex& QueueLock();
    static std::deque<RoutineFactory>& ExecutionQueue();
    static inline MainThreadDispatcher* _instance = nullptr;
};

}  // namespace hueleaf
