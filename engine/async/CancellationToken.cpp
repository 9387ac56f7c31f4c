/*
 * Turns a cancelled token into an exception, so code can stop at a checkpoint.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceledException.h"

namespace hueleaf {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

}  // namespace hueleaf
