#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace hueleaf {

// Actions handed to the main thread from any thread, run in the order they were posted when the
// main thread drains the queue. Work posted while a drain runs waits for the next drain, so a
// drain always ends.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs (on the calling, main thread) what was posted before the call; the number run.
    std::size_t Drain();
    [[nodiscard]] bool IsEmpty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};

}  // namespace hueleaf
