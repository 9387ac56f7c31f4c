#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace hueleaf {
namespace {

TEST(FramePacerTest, IntervalFollowsVSyncFirstThenTheTargetRate) {
    const struct {
        int target, vsync;
        double hz, expected;
    } cases[] = {
        {61, 0, 60.0, 1.0 / 61.0},   // start-up: vertical sync off, 61 frames a second
        {61, 1, 60.0, 1.0 / 60.0},   // a sync count wins over the target rate
        {-1, 2, 120.0, 2.0 / 120.0}, // every second refresh
        {-1, 0, 75.0, 1.0 / 75.0},   // neither: the display's pace rather than a spinning loop
        {-1, 0, 0.0, 1.0 / 60.0},    // a display that does not say its rate
        {30, 0, 0.0, 1.0 / 30.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FramePacer::FrameInterval(c.target, c.vsync, c.hz), c.expected)
            << c.target << " fps, sync " << c.vsync << ", " << c.hz << " Hz";
}

TEST(FramePacerTest, NeverRunsFasterThanAsked) {
    FramePacer pacer;
    constexpr double kInterval = 0.01;
    const auto start = FramePacer::Clock::now();
    double total = 0.0;
    for (int frame = 0; frame < 10; ++frame) total += pacer.WaitForNextFrame(kInterval);
    const double elapsed = std::chrono::duration<double>(FramePacer::Clock::now() - start).count();
    // The first call starts the clock; nine waits follow it.
    EXPECT_GE(elapsed, 9 * kInterval * 0.999);
    EXPECT_GE(total, 10 * kInterval * 0.999);
}

TEST(FramePacerTest, AStallIsReportedAsAtMostTheLongestFrame) {
    FramePacer pacer;
    pacer.WaitForNextFrame(0.01);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_LE(pacer.WaitForNextFrame(0.01), FramePacer::kMaxDelta);
}

}  // namespace
}  // namespace hueleaf
