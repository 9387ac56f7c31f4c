#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace hueleaf {

// The house network's own thread: jobs posted with a due time run on it, in due order (ties in
// posting order). Time is in seconds from the worker's start, either the real clock or a virtual
// one that only moves when AdvanceTo is called. On the virtual clock jobs run only inside
// AdvanceTo, which returns once every job due by then has run: a job posted between two calls
// waits for the next, however soon it is due, which makes headless runs repeatable.
class HouseAdWorker {
public:
    enum class Clock { Real, Virtual };

    explicit HouseAdWorker(Clock clock);
    ~HouseAdWorker();
    HouseAdWorker(const HouseAdWorker&) = delete;
    HouseAdWorker& operator=(const HouseAdWorker&) = delete;

    // The current time of the worker's clock.
    [[nodiscard]] double Now() const;
    void Post(double due, std::function<void()> job);
    // Virtual clock: moves time to `seconds` (never back) and waits until every job due by then
    // has run. Real clock: does nothing.
    void AdvanceTo(double seconds);
    // Real clock: waits until no job is waiting or running (tests).
    void WaitIdle();
    // The main thread's frame and time, which journal entries made by jobs carry.
    void Publish(long frame, double time);

private:
    using Key = std::pair<double, std::uint64_t>;
    void Loop();
    [[nodiscard]] double NowLocked() const;
    [[nodiscard]] bool HasDueLocked() const;
    [[nodiscard]] bool MayRunLocked() const;

    const Clock _clock;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    mutable std::mutex _mutex;
    std::condition_variable _wake;  // the worker: a job or a new time
    std::condition_variable _done;  // waiters: a job finished
    std::map<Key, std::function<void()>> _jobs;
    std::uint64_t _nextSequence = 0;
    double _virtualNow = 0.0;
    long _frame = 0;
    double _frameTime = 0.0;
    bool _running = false;    // a job is running now
    bool _advancing = false;  // virtual clock: inside AdvanceTo
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace hueleaf
