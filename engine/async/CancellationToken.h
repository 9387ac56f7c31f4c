#pragma once
#include <memory>

namespace hueleaf {

// A cheap, copyable view of a CancellationTokenSource. A default token belongs to no source and is
// never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancellationRequested() const { return _cancelled && *_cancelled; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

}  // namespace hueleaf
