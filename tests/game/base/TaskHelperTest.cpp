/*
 * Checks that the helper's delay follows scaled time and can be cancelled. A small coroutine
 * awaits the delay and sets a flag, and the tests run frames and read the flag and the task's
 * status.
 */
#include "game/base/TaskHelper.h"

#include "engine/core/Time.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

// Awaits one helper delay and notes whether the code after the await ran.
Task<> AwaitDelay(float seconds, bool& resumed) {
    co_await TaskHelper::Delay(seconds);
    resumed = true;
}

using TaskHelperTest = testing::ShellFixture;

// After 0.25 s the 0.3 s delay is still pending; after 0.35 s it has ended.
TEST_F(TaskHelperTest, CompletesAfterItsScaledTime) {
    bool resumed = false;
    Task<> task = AwaitDelay(0.3f, resumed);
    Advance(0.25);
    EXPECT_FALSE(resumed);
    Advance(0.1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Finished);
}

// Cancelling hits the delay that is pending at that moment. One started afterwards completes, so
// the cancellation does not stick.
TEST_F(TaskHelperTest, CancelledDelayNeverResumesAndLaterDelaysRunNormally) {
    bool cancelledResumed = false;
    Task<> cancelled = AwaitDelay(0.3f, cancelledResumed);
    Advance(0.1);
    TaskHelper::CancelAllAsynchronous();
    bool laterResumed = false;
    Task<> later = AwaitDelay(0.3f, laterResumed);
    Advance(1.0);
    EXPECT_FALSE(cancelledResumed);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(laterResumed);
    EXPECT_EQ(later.Status(), TaskStatus::Finished);
}

TEST_F(TaskHelperTest, StoppedClockHoldsTheDelay) {
    bool resumed = false;
    Task<> task = AwaitDelay(0.3f, resumed);
    // Two seconds of real time add nothing to the delay, so it still needs its full 0.3 s once the
    // clock runs again.
    Time::SetTimeScale(0.0f);
    Advance(2.0);
    EXPECT_FALSE(resumed);
    Time::SetTimeScale(1.0f);
    Advance(0.35);
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace hueleaf
