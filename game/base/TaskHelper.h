#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"

namespace hueleaf {

// Delays that every scene change cancels together. A screen that waits on one of these never
// resumes once its scene is being replaced, so it cannot touch objects that are going away.
class TaskHelper {
public:
    // Completes after `second` seconds of scaled frame time, or ends cancelled (the awaiting code
    // stops at its await) when the master source is cancelled first.
    [[nodiscard]] static Task<> Delay(float second);
    // Cancels every pending delay, then starts a fresh source for the delays that follow.
    static void CancelAllAsynchronous();

private:
    [[nodiscard]] static CancellationTokenSource& MasterCTS();
};

}  // namespace hueleaf
