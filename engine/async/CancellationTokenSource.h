#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"

namespace hueleaf {

// Owner side of cancellation. Cancelling is one-way: to run further cancellable work, make a new
// source. Tokens handed out earlier keep reading this source's state after it is destroyed.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _cancelled(std::make_shared<bool>(false)) {}

    void Cancel() { *_cancelled = true; }
    [[nodiscard]] bool IsCancellationRequested() const { return *_cancelled; }
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_cancelled); }

private:
    std::shared_ptr<bool> _cancelled;
};

}  // namespace hueleaf
