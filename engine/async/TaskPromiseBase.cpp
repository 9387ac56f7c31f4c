#include "engine/async/TaskPromiseBase.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"

namespace hueleaf {

TaskPromiseBase::TaskPromiseBase(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame)
    : _core(std::move(core)) {
    _core->AttachFrame(frame);
    // Without an engine nothing could resume the frame; it only runs its synchronous part.
    if (Engine::HasCurrent()) {
        _scheduler = &Engine::Current().Get<Scheduler>();
        _scheduler->AddLiveFrame(*_core);
    }
}

TaskPromiseBase::~TaskPromiseBase() {
    if (_scheduler != nullptr) _scheduler->RemoveLiveFrame(*_core);
    _core->FrameDestroyed();
}

}  // namespace hueleaf
