/*
 * Runs timed jobs on one thread, with a single mutex over the queue, the virtual time and the
 * flags. Post and AdvanceTo wake Loop through _wake; Loop reports each finished job through _done,
 * on which AdvanceTo and WaitIdle wait. Methods ending in Locked expect the mutex to be held.
 */
#include "platform/house/HouseAdWorker.h"

#include "platform/Journal.h"

namespace hueleaf {

HouseAdWorker::HouseAdWorker(Clock clock) : _clock(clock), _thread([this] { Loop(); }) {}

// A running job is finished first, while jobs still queued are dropped.
HouseAdWorker::~HouseAdWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

double HouseAdWorker::NowLocked() const {
    if (_clock == Clock::Virtual) return _virtualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double HouseAdWorker::Now() const {
    std::lock_guard lock(_mutex);
    return NowLocked();
}

bool HouseAdWorker::HasDueLocked() const { return !_jobs.empty() && _jobs.begin()->first.first <= NowLocked(); }

bool HouseAdWorker::MayRunLocked() const { return HasDueLocked() && (_clock == Clock::Real || _advancing); }

void HouseAdWorker::Post(double due, std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        // The sequence number keeps keys unique, so two jobs due at the same time are both kept.
        _jobs.emplace(Key{due, _nextSequence++}, std::move(job));
    }
    _wake.notify_all();
}

void HouseAdWorker::AdvanceTo(double seconds) {
    if (_clock == Clock::Real) return;
    std::unique_lock lock(_mutex);
    if (seconds > _virtualNow) _virtualNow = seconds;
    _advancing = true;
    _wake.notify_all();
    // Waiting releases the mutex so that Loop can work. A job posted meanwhile and already due
    // runs in this same call; a job must not call this itself, as it would wait for its own end.
    _done.wait(lock, [this] { return _stopping || (!_running && !HasDueLocked()); });
    _advancing = false;
}

void HouseAdWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _stopping || (!_running && _jobs.empty()); });
}

void HouseAdWorker::Publish(long frame, double time) {
    std::lock_guard lock(_mutex);
    _frame = frame;
    _frameTime = time;
}

void HouseAdWorker::Loop() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (!MayRunLocked()) {
            if (_clock == Clock::Real && !_jobs.empty()) {
                const auto due = _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(_jobs.begin()->first.first));
                // A new job wakes this early, and the loop then looks again at which is due first.
                _wake.wait_until(lock, due);
            } else {
                _wake.wait(lock);
            }
            continue;
        }
        auto job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        _running = true;
        Journal::StampThisThread(_frame, _frameTime);
        // Unlocked so that the job can call Post or Now, which take the same mutex.
        lock.unlock();
        job();
        lock.lock();
        _running = false;
        _done.notify_all();
    }
    _done.notify_all();
}

}  // namespace hueleaf
