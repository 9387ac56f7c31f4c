#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/async/TaskCore.h"
#include "engine/async/TaskStatus.h"

namespace hueleaf {

class Component;

// A coroutine owned by a component. It stops (its frame destroyed, never resumed again) when the
// component stops being active and enabled: disabled, its object deactivated, or destroyed.
// A Task the routine awaits as a temporary (`co_await Step()`) stops with it.
class Routine {
public:
    // An empty handle: not running.
    Routine() = default;

    // `body` has already run up to its first suspension when it gets here (as any Task does). On
    // an owner that is not active and enabled the routine is stopped at once.
    static Routine Start(Component& owner, Task<> body);
    // Every routine of `owner`.
    static void StopAll(Component& owner);

    // Stops the routine: at once when it is suspended, at its next await when it is running.
    void Stop();
    [[nodiscard]] bool IsRunning() const { return _core && _core->IsRunning(); }
    [[nodiscard]] TaskStatus Status() const { return _core ? _core->Status() : TaskStatus::Finished; }

private:
    explicit Routine(std::shared_ptr<TaskCore> core) : _core(std::move(core)) {}

    std::shared_ptr<TaskCore> _core;
};

// The same, as free functions for the components that start routines.
inline Routine StartRoutine(Component& owner, Task<> body) { return Routine::Start(owner, std::move(body)); }
inline void StopAllRoutines(Component& owner) { Routine::StopAll(owner); }

}  // namespace hueleaf
