#pragma once
#include <chrono>

namespace hueleaf {

// Keeps the desktop frame loop to the pace the game asked for: with a vertical-sync count above
// zero, that many display refreshes per frame; otherwise the target frame rate (61 after start-up);
// with neither, the display's own rate, so an uncapped loop does not spin a core for frames nobody
// sees. Frames are timed from when they were due, so the average rate holds even though each sleep
// wakes a little late.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Longest frame the game is told about: after a stall (a dragged window, a debugger) time moves
    // on by this much instead of jumping.
    static constexpr double kMaxDelta = 0.25;

    // Seconds one frame should take.
    [[nodiscard]] static double FrameInterval(int targetFrameRate, int vSyncCount, double displayHz);

    // Sleeps until the next frame is due and returns the real seconds since the previous one began
    // (the first call returns one interval).
    double WaitForNextFrame(double interval);

private:
    bool _started = false;
    Clock::time_point _due{};
    Clock::time_point _last{};
};

}  // namespace hueleaf
