/*
 * Spreads the jobs of one round over helper threads and the calling thread. Run publishes a round
 * under _mutex, then it and the helpers pull indices from _next through RunOne, which drops the
 * lock only while a job executes. Run returns once _done reaches _count.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace hueleaf {

namespace {
// More would only wait for memory: resampling reads and writes whole pictures.
constexpr unsigned kMostHelpers = 3;
}  // namespace

unsigned RasterWorkers::SuggestedHelpers() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    // hardware_concurrency may return 0 when the count is unknown, which gives no helpers; 2 cores
    // give 1, 8 cores give 3.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::min(cores - 1, kMostHelpers) : 0;
#endif
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void RasterWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    std::unique_lock<std::mutex> lock(_mutex);
    // New helpers block on _mutex until Run lets go of it; by then _round is past their initial
    // seen of 0, so they join this first round.
    if (count > 1 && _threads.empty())
        for (unsigned i = 0; i < _helpers; ++i) _threads.emplace_back([this] { Help(); });
    _job = &job;
    _count = count;
    _next = 0;
    _done = 0;
    ++_round;
    if (count > 1) _wake.notify_all();
    while (RunOne(lock)) {
    }
    // All indices may be handed out while helpers still run theirs; job belongs to the caller and
    // must outlive them.
    _finished.wait(lock, [this] { return _done == _count; });
    _job = nullptr;
    _count = 0;
}

bool RasterWorkers::RunOne(std::unique_lock<std::mutex>& lock) {
    if (_job == nullptr || _next >= _count) return false;
    const std::size_t index = _next++;
    const std::function<void(std::size_t)>& job = *_job;
    lock.unlock();
    job(index);
    lock.lock();
    if (++_done == _count) _finished.notify_one();
    return true;
}

void RasterWorkers::Help() {
    std::unique_lock<std::mutex> lock(_mutex);
    std::uint64_t seen = 0;
    while (true) {
        _wake.wait(lock, [&] { return _stopping || _round != seen; });
        if (_stopping) return;
        seen = _round;
        while (RunOne(lock)) {
        }
    }
}

}  // namespace hueleaf
