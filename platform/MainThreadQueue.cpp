#include "platform/MainThreadQueue.h"

namespace hueleaf {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        // Taken out under the lock and run outside it: an action may post again.
        std::lock_guard lock(_mutex);
        due.swap(_actions);
    }
    for (auto& action : due) action();
    return due.size();
}

bool MainThreadQueue::IsEmpty() const {
    std::lock_guard lock(_mutex);
    return _actions.empty();
}

}  // namespace hueleaf
