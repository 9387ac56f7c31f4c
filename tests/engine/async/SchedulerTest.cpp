/*
 * Pins down when suspended tasks resume: in which phase, in which order and after how many frames.
 * Tests start a coroutine, which runs at once to its first wait, then step the engine and compare
 * a log, a flag or the task's status. Frame waits, delays, end-of-frame waits and predicates are
 * covered, along with cancellation, which takes effect in a later frame and reaches the coroutine
 * as an exception at its await. The last test destroys an engine with waits pending and expects no
 * coroutine frame to survive.
 */
#include "engine/async/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "tests/engine/async/AsyncTestScene.h"

namespace hueleaf {
namespace {

using Log = std::vector<std::string>;

// The name is taken by value because the body outlives the call and would otherwise refer to a
// dead temporary. The log is a reference, so it must outlive the task.
Task<> WaitFramesAndLog(Log& log, std::string name, int frames) {
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame();
        log.push_back(name + std::to_string(i));
    }
}

// Logs the hooks around the Tasks and EndOfFrame phases, and starts a waiting task from Update.
class PhaseProbe : public Component {
    HUELEAF_COMPONENT(PhaseProbe)
public:
    // Has to be set before the first frame, since Update writes through it unchecked.
    Log* log = nullptr;
    bool endOfFrame = false;
    std::vector<Task<>> started;

protected:
    void Update() override {
        log->push_back("Update");
        // One wait is started for the whole run. Without the check, Update in frame 2 would begin
        // another one and, in the end-of-frame case, add a second resume entry to the log.
        if (started.empty()) started.push_back(Resume(*log, endOfFrame));
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }

private:
    // Static, so the coroutine frame holds the log reference and a copy of the flag rather than a
    // pointer to the component.
    static Task<> Resume(Log& log, bool endOfFrame) {
        if (endOfFrame)
            co_await EndOfFrame();
        else
            co_await NextFrame();
        log.push_back("resumed in frame " + std::to_string(Time::FrameCount()));
    }
};

using SchedulerTest = AsyncTestScene;

TEST_F(SchedulerTest, ResumesInTheOrderWaitsBeganAndNewWaitsWaitForTheNextFrame) {
    Log log;
    auto delayed = [&log]() -> Task<> {
        co_await Delay(0.2f);
        log.push_back("d");
    };
    // With steps of 0.1, frame 1 uses up half of the 0.2 and frame 2 the rest.
    Task<> d = delayed();  // waits through frame 1, due in frame 2
    Task<> x = WaitFramesAndLog(log, "x", 2);
    Task<> y = WaitFramesAndLog(log, "y", 2);
    Run(1);
    // x and y each began a second wait while being resumed: not resumed twice in one frame.
    EXPECT_EQ(log, (Log{"x1", "y1"}));
    // Begun between frames 1 and 2, after x and y had started their second waits inside frame 1,
    // so it comes last in frame 2.
    Task<> z = WaitFramesAndLog(log, "z", 1);
    Run(1);
    // d began waiting before x and y began their second waits, and z after them.
    EXPECT_EQ(log, (Log{"x1", "y1", "d", "x2", "y2", "z1"}));
    EXPECT_EQ(x.Status(), TaskStatus::Finished);
    EXPECT_EQ(z.Status(), TaskStatus::Finished);
}

TEST_F(SchedulerTest, WaitsBegunInUpdateResumeInTheirPhase) {
    struct Case {
        bool endOfFrame;
        Log expected;
    };
    const Case cases[] = {
        // A frame wait never resumes in the frame it began in: the Tasks phase of frame 1 passes.
        {false, {"Update", "LateUpdate", "Update", "resumed in frame 2", "LateUpdate"}},
        // The end of the same frame, after everything else of it.
        {true, {"Update", "LateUpdate", "resumed in frame 1", "Update", "LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endOfFrame ? "EndOfFrame" : "NextFrame");
        // A new engine per case starts the frame count afresh; the expected text names frames 1
        // and 2.
        Engine local;
        local.Scenes().Register("Main", [](Scene&) {});
        local.Scenes().OpenFirstScene("Main");
        Log log;
        auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>();
        // No frame has run since the component was added, so Update cannot have seen the null log.
        probe->log = &log;
        probe->endOfFrame = c.endOfFrame;
        local.Frame(0.1f);
        local.Frame(0.1f);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(SchedulerTest, EndOfFrameWaitBegunAtTheEndOfAFrameResumesAtTheNextOne) {
    Log log;
    auto twice = [&log]() -> Task<> {
        co_await EndOfFrame();
        log.push_back("first " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame();
        log.push_back("second " + std::to_string(Time::FrameCount()));
    };
    // The first wait begins before any frame and ends with frame 1. The second begins inside that
    // same end-of-frame phase and must not be picked up again there, so it resumes in frame 2.
    Task<> task = twice();
    Run(2);
    EXPECT_EQ(log, (Log{"first 1", "second 2"}));
}

// Frames until a wait made by `makeWait(token)` resumes, or -1 within `limit` frames. A wait
// still pending at the end is cancelled so it cannot outlive this call.
template <class MakeWait>
int FramesUntilResumed(Engine& engine, float step, MakeWait makeWait, int limit = 200) {
    CancellationTokenSource source;
    bool resumed = false;
    auto body = [&]() -> Task<> {
        co_await makeWait(source.Token());
        resumed = true;
    };
    Task<> task = body();
    int frames = -1;
    // Frames are counted from 1, so a wait that resumes in the very first step gives 1. The loop
    // stops at the first frame in which the flag is seen.
    for (int frame = 1; frame <= limit && frames < 0; ++frame) {
        engine.Frame(step);
        if (resumed) frames = frame;
    }
    // Cancelling does not end the wait by itself; that happens in a frame, hence the extra step
    // below. The body refers to source, resumed and makeWait, which all go away when this function
    // returns.
    source.Cancel();
    Time::SetTimeScale(1.0f);
    engine.Frame(step);
    return frames;
}

TEST_F(SchedulerTest, DelaysCountScaledOrRealFrameTimeFromTheNextFrame) {
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        float step;
        float seconds;
        // Counted from 1, with -1 for a wait that must still be pending after the default limit of
        // 200 frames. At half speed a step of 0.1 counts as 0.05, so 0.3 takes 6 frames.
        int frames;
    };
    const Case cases[] = {
        {"three steps of 0.1 make 0.3", false, 1.0f, 0.1f, 0.3f, 3},
        {"half speed doubles it", false, 0.5f, 0.1f, 0.3f, 6},
        {"headless second", false, 1.0f, Engine::kHeadlessStep, 1.0f, 61},
        {"time scale 0 holds it", false, 0.0f, 0.1f, 0.3f, -1},
        {"zero seconds still waits for the next frame", false, 1.0f, 0.1f, 0.0f, 1},
        {"real time ignores time scale 0", true, 0.0f, 0.1f, 0.3f, 3},
        {"real time ignores a fast time scale", true, 4.0f, 0.1f, 0.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the wait begins, so that every frame of it runs at this scale. The helper
        // puts the scale back to 1 before it returns.
        Time::SetTimeScale(c.timeScale);
        const int frames = FramesUntilResumed(engine, c.step, [&c](CancellationToken token) {
            return c.realtime ? DelayRealtime(c.seconds, token) : Delay(c.seconds, token);
        });
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(SchedulerTest, StoppedTimeScaleResumesCountingWhenRestored) {
    bool done = false;
    auto body = [&]() -> Task<> {
        co_await Delay(0.3f);
        done = true;
    };
    Task<> task = body();
    Run(1);  // 0.1 s counted
    // Time already counted must survive the stop. The 50 frames at scale 0 add nothing, and after
    // the restore the sum goes from 0.1 to 0.2, still short, and then to 0.3.
    Time::SetTimeScale(0.0f);
    Run(50);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    Run(1);
    EXPECT_FALSE(done);
    Run(1);
    EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, CancelledDelayEndsAtTheNextFrameAndNothingAfterItRuns) {
    CancellationTokenSource source;
    int reachedAfterAwait = 0;
    auto body = [&](CancellationToken token) -> Task<> {
        co_await Delay(0.3f, token);
        ++reachedAfterAwait;
    };
    Task<> task = body(source.Token());
    Run(1);
    source.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Running);  // ends at the next Tasks phase, not inside Cancel
    Run(1);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    // Enough further frames for the 0.3 delay to have run out, had it still been counting.
    Run(5);
    EXPECT_EQ(reachedAfterAwait, 0);

    // The first source stays cancelled, so the same body needs a token from another one. Three
    // steps of 0.1 then complete the delay and the counter reaches 1.
    CancellationTokenSource fresh;
    Task<> later = body(fresh.Token());
    Run(3);
    EXPECT_EQ(later.Status(), TaskStatus::Finished);
    EXPECT_EQ(reachedAfterAwait, 1);
}

TEST_F(SchedulerTest, DelayOnAnAlreadyCancelledTokenEndsAtTheNextFrame) {
    CancellationTokenSource source;
    source.Cancel();
    bool after = false;
    auto body = [&]() -> Task<> {
        // Ten seconds would take 100 of these steps, so an end after one frame can only come from
        // the token.
        co_await Delay(10.0f, source.Token());
        after = true;
    };
    Task<> task = body();
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    Run(1);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(after);
}

TEST_F(SchedulerTest, CancellationWinsOverATimeRunningOutInTheSameFrame) {
    CancellationTokenSource source;
    // The delay equals one step, so it runs out in the same frame that notices the cancellation.
    // The task must end Cancelled, not Finished.
    auto body = [&]() -> Task<> { co_await Delay(0.1f, source.Token()); };
    Task<> task = body();
    source.Cancel();
    Run(1);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(SchedulerTest, CancellationReachesTheAwaitingTaskAsAFailureOfItsAwait) {
    CancellationTokenSource source;
    bool screenWentOn = false;
    bool caught = false;
    // The token is given to the inner task alone. The outer ones learn of the cancellation through
    // their await, which throws.
    auto delay = [](CancellationToken token) -> Task<> { co_await Delay(0.3f, token); };
    auto screen = [&]() -> Task<> {
        co_await delay(source.Token());
        screenWentOn = true;
    };
    auto guarded = [&]() -> Task<> {
        try {
            co_await delay(source.Token());
        } catch (const OperationCanceledException&) {
            caught = true;
        }
    };
    Task<> plain = screen();
    Task<> careful = guarded();
    Run(1);
    source.Cancel();
    Run(1);
    // The exception left screen unhandled, which makes that task Cancelled rather than Failed;
    // guarded caught it and went on to a normal end.
    EXPECT_EQ(plain.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(screenWentOn);
    EXPECT_TRUE(caught);
    EXPECT_EQ(careful.Status(), TaskStatus::Finished);
}

TEST_F(SchedulerTest, WaitUntilChecksEachFrameAndSkipsSuspensionWhenAlreadyTrue) {
    int counter = 0;
    bool done = false;
    auto body = [&](int target) -> Task<> {
        // The target is copied into the predicate, while the counter is a reference so that each
        // check sees the test's latest increment.
        co_await WaitUntil([&counter, target] { return counter >= target; });
        done = true;
    };
    // The counter is 0 and the target 0, so the condition holds on the first check and no frame is
    // needed.
    Task<> immediate = body(0);
    EXPECT_TRUE(done);  // held already: ran on synchronously
    done = false;
    Task<> waiting = body(3);
    for (int frame = 1; frame <= 2; ++frame) {
        // Raised before the step, so the check in that frame sees 1, then 2, both below the target
        // of 3.
        ++counter;
        Run(1);
        EXPECT_FALSE(done) << "frame " << frame;
    }
    ++counter;
    Run(1);
    EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, ThrowingPredicateFailsTheWaitingTaskNotTheFrame) {
    auto body = []() -> Task<> {
        // Lives in the coroutine frame, so the predicate's reference stays valid across the
        // suspension. The first check answers false to force a real wait; the throw then happens
        // during a frame, where it could otherwise escape from Engine::Frame.
        bool first = true;
        co_await WaitUntil([&first]() -> bool {
            if (first) {
                first = false;
                return false;
            }
            throw std::runtime_error("predicate broke");
        });
    };
    Task<> task = body();
    EXPECT_NO_THROW(Run(1));
    ASSERT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_THROW(std::rethrow_exception(task.Exception()), std::runtime_error);
}

// Uses no fixture, because the engine has to be destroyed inside the test. The counter is declared
// outside the inner scope so that it can be read afterwards.
TEST(SchedulerShutdownTest, DestroysEverySuspendedFrame) {
    int alive = 0;
    {
        Engine engine;
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        auto delayed = [&]() -> Task<> {
            FrameGuard guard(alive);
            co_await Delay(100.0f);
        };
        auto endOfFrame = [&]() -> Task<> {
            FrameGuard guard(alive);
            co_await EndOfFrame();
            // Reached at the end of the single frame below. The predicate never holds, so this
            // task is still suspended when the engine goes.
            co_await WaitUntil([] { return false; });
        };
        auto awaiting = [&](Task<> inner) -> Task<> {
            FrameGuard guard(alive);
            co_await inner;
        };
        Task<> a = delayed();
        Task<> b = endOfFrame();
        // Makes two coroutine frames, the awaiting one and the delay inside it. With a and b that
        // gives the 4 expected below.
        Task<> c = awaiting(delayed());
        engine.Frame(0.1f);
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(engine.Get<Scheduler>().LiveFrameCount(), 4u);
    }
    // Locals are destroyed in reverse order, so the task handles and the lambdas go before the
    // engine. FrameGuard holds its own reference to the counter and does not need a lambda to
    // still exist.
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace hueleaf
