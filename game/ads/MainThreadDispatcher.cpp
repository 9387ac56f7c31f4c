/*
 * Keeps one queue of routine factories behind one lock, both static, so they exist independently
 * of any dispatcher object. Enqueueing stores a factory; the frame update takes each one out,
 * calls it to make the task and starts that task on the dispatcher. Plain actions join the same
 * queue wrapped as routines, so both kinds keep their order.
 */
#include "game/ads/MainThreadDispatcher.h"

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/base/TypeKey.h"

namespace hueleaf {

DispatcherMissing::DispatcherMissing()
    : std::runtime_error(
          "MainThreadDispatcher: no dispatcher object exists in the scene. Add one (a MainThreadDispatcher "
          "component on a scene object) so ad results can reach the main thread.") {}

// A function-local static is built on first use, and C++ makes that safe when several threads
// arrive at once.
std::recursive_mutex& MainThreadDispatcher::QueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<MainThreadDispatcher::RoutineFactory>& MainThreadDispatcher::ExecutionQueue() {
    static std::deque<RoutineFactory> queue;
    return queue;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    std::lock_guard<std::recursive_mutex> guard(QueueLock());
    if (_instance == nullptr) throw DispatcherMissing();
    return *_instance;
}

bool MainThreadDispatcher::Exists() {
    std::lock_guard<std::recursive_mutex> guard(QueueLock());
    return _instance != nullptr;
}

MainThreadDispatcher* MainThreadDispatcher::AddTo(GameObject& object) {
    object.SetName(TypeKey::SimpleNameOf<MainThreadDispatcher>());
    return object.AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Awake() {
    {
        std::lock_guard<std::recursive_mutex> guard(QueueLock());
        if (_instance != nullptr && _instance != this) {
            // The duplicate leaves without touching `_instance`. Its own OnDestroy then sees that
            // it is not the instance and leaves the queue alone.
            Object::Destroy(GetGameObject());
            return;
        }
        _instance = this;
    }
    Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard<std::recursive_mutex> guard(QueueLock());
    if (_instance != this) return;
    _instance = nullptr;
    // What was queued for this run's objects has nobody left to run it.
    ExecutionQueue().clear();
}

void MainThreadDispatcher::Enqueue(RoutineFactory routine) {
    std::lock_guard<std::recursive_mutex> guard(QueueLock());
    ExecutionQueue().push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // The type is spelled out because a lambda returning a Task also converts to
    // std::function<void()>, which would make the overload ambiguous.
    Enqueue(RoutineFactory([action = std::move(action)] { return ActionWrapper(action); }));
}

Task<> MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    // Runs while the drain is still making the task, thus with the queue lock held; a slow action
    // keeps enqueueing threads waiting.
    action();
    co_await NextFrame();
}

void MainThreadDispatcher::Update() {
    std::lock_guard<std::recursive_mutex> guard(QueueLock());
    auto& queue = ExecutionQueue();
    while (!queue.empty()) {
        RoutineFactory routine = std::move(queue.front());
        // The entry leaves the queue before it runs, so an action that enqueues more, or a
        // destruction that clears the queue, cannot disturb the routine in hand.
        queue.pop_front();
        StartRoutine(*this, routine());
    }
}

}  // namespace hueleaf
