/*
 * Works out how long a frame should last and sleeps until it is due, carrying the due time from
 * call to call so that a late wake shortens the next sleep.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace hueleaf {

namespace {
constexpr double kFallbackHz = 60.0;
}  // namespace

double FramePacer::FrameInterval(int targetFrameRate, int vSyncCount, double displayHz) {
    const double refresh = displayHz > 0.0 ? displayHz : kFallbackHz;
    // A count of 2 on a 60 Hz display gives 2 / 60, about 33 ms, whatever the target frame rate.
    if (vSyncCount > 0) return vSyncCount / refresh;
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return 1.0 / refresh;
}

double FramePacer::WaitForNextFrame(double interval) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    const Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        _due = now + step;
        return interval;
    }
    // Far behind (a stall): start counting again from now rather than rushing to catch up.
    if (now > _due + step * 4) _due = now;
    std::this_thread::sleep_until(_due);
    const Clock::time_point woke = Clock::now();
    const double delta = std::chrono::duration<double>(woke - _last).count();
    // Deltas run from wake to wake.
    _last = woke;
    _due += step;
    return std::clamp(delta, 0.0, kMaxDelta);
}

}  // namespace hueleaf
