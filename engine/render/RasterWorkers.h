#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hueleaf {

// A few helper threads that make the rasters a frame is missing side by side with the thread
// that draws it: a zoom or a newly opened screen needs dozens of pictures resampled at once, and
// each one is independent of the others. The helpers start with the first round that has work
// for them and wait between rounds; with none, the calling thread does every job itself.
class RasterWorkers {
public:
    // Helpers for this machine: a few of its cores, none where threads are scarce (a web page
    // shares a small pool of them with everything else).
    [[nodiscard]] static unsigned SuggestedHelpers();

    explicit RasterWorkers(unsigned helpers) : _helpers(helpers) {}
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Runs job(0) to job(count - 1), each once, on the helpers and the calling thread, and
    // returns when all of them are done. Jobs must not share anything they write.
    void Run(std::size_t count, const std::function<void(std::size_t)>& job);

    [[nodiscard]] unsigned Helpers() const { return _helpers; }

private:
    // Takes the next job of the round under way, if any is left, and runs it; false when none was.
    bool RunOne(std::unique_lock<std::mutex>& lock);
    void Help();

    const unsigned _helpers;
    std::mutex _mutex;
    std::condition_variable _wake;      // a round started, or the workers are stopping
    std::condition_variable _finished;  // the last job of the round is done
    const std::function<void(std::size_t)>* _job = nullptr;
    std::size_t _count = 0;
    std::size_t _next = 0;
    std::size_t _done = 0;
    std::uint64_t _round = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace hueleaf
