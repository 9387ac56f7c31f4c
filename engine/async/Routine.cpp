/*
 * Ties a task's core to a component by handing it to the Scheduler, which later finds it by owner
 * to stop it.
 */
#include "engine/async/Routine.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace hueleaf {

Routine Routine::Start(Component& owner, Task<> body) {
    Routine routine(body.Core());
    // Checked first, so a body that already ended keeps its outcome.
    if (!routine.IsRunning()) return routine;
    if (!owner.IsActiveAndEnabled()) {
        routine.Stop();
        return routine;
    }
    Engine::Current().Get<Scheduler>().Adopt(owner, routine._core);
    return routine;
}

void Routine::StopAll(Component& owner) { Engine::Current().Get<Scheduler>().StopRoutines(owner); }

void Routine::Stop() {
    if (_core) _core->Stop();
}

}  // namespace hueleaf
