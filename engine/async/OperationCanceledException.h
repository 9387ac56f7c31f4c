#pragma once
#include <stdexcept>

namespace hueleaf {

// Thrown from an await whose cancellation token was cancelled: the awaiting code stops there and
// nothing after the await runs. A task that ends with it counts as cancelled, not failed.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace hueleaf
