#include "game/base/TaskHelper.h"

#include "engine/async/Wait.h"

namespace hueleaf {

CancellationTokenSource& TaskHelper::MasterCTS() {
    static CancellationTokenSource _masterCTS;
    return _masterCTS;
}

Task<> TaskHelper::Delay(float second) {
    // The token is taken now: a delay belongs to the source that was current when it began.
    co_await ::hueleaf::Delay(second, MasterCTS().Token());
}

void TaskHelper::CancelAllAsynchronous() {
    MasterCTS().Cancel();
    MasterCTS() = CancellationTokenSource();
}

}  // namespace hueleaf
