/*
 * Checks what a task hands back to whoever holds or awaits it: a value, an exception or a status.
 * Small coroutines that finish or throw after a chosen number of frames are awaited by others, and
 * the scene is stepped until the outcome has travelled outward. With a count of 0 they end inside
 * the call itself, which covers tasks that are already over when first looked at. Failures stay
 * stored in the task until someone awaits it or asks for the result, and one nobody awaits is
 * reported on stderr.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"
#include "tests/engine/async/AsyncTestScene.h"

namespace hueleaf {
namespace {

using Log = std::vector<std::string>;

// With frames at 0 the loop is skipped and the task is already finished when the call returns.
Task<int> ValueAfterFrames(int value, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

// The message is a copy, since the throw may come frames after the caller's argument is gone.
Task<> FailAfterFrames(std::string message, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error(message);
}

using TaskTest = AsyncTestScene;

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstSuspension) {
    Log log;
    auto body = [&]() -> Task<> {
        log.push_back("before");
        co_await NextFrame();
        log.push_back("after");
    };
    Task<> task = body();
    EXPECT_EQ(log, (Log{"before"}));
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    Run(1);
    EXPECT_EQ(log, (Log{"before", "after"}));
    EXPECT_EQ(task.Status(), TaskStatus::Finished);
    EXPECT_EQ(engine.Get<Scheduler>().LiveFrameCount(), 0u);  // the frame went with the body's end
}

TEST_F(TaskTest, AwaitYieldsTheValueAndResumesTheAwaiterInTheSameFrame) {
    int sum = 0;
    long resumedFrame = 0;
    auto body = [&]() -> Task<> {
        // Two frames pass here. The named task below has already finished, so awaiting it adds 40
        // without costing another frame.
        sum += co_await ValueAfterFrames(2, 2);
        Task<int> named = ValueAfterFrames(40, 0);  // finished before it is awaited
        sum += co_await named;
        resumedFrame = engine.frameCount;
    };
    Task<> task = body();
    // One frame more than needed, so the recorded frame number shows that the awaiter resumed in
    // frame 2 and not one later.
    Run(3);
    EXPECT_EQ(task.Status(), TaskStatus::Finished);
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(resumedFrame, 2);
    Task<int> direct = ValueAfterFrames(7, 0);
    EXPECT_EQ(direct.Result(), 7);
}

TEST_F(TaskTest, FailureOfAnAwaitedTaskIsRethrownAtTheAwait) {
    std::string caught;
    bool ranPastFailure = false;
    auto handles = [&]() -> Task<> {
        try {
            co_await FailAfterFrames("boom", 1);
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
    };
    auto ignores = [&]() -> Task<> {
        // Nothing catches the exception here, so it leaves the body and becomes this task's own
        // failure.
        co_await FailAfterFrames("bang", 1);
        ranPastFailure = true;
    };
    Task<> handling = handles();
    Task<> ignoring = ignores();
    Run(2);
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(handling.Status(), TaskStatus::Finished);
    EXPECT_EQ(ignoring.Status(), TaskStatus::Failed);
    EXPECT_FALSE(ranPastFailure);
    EXPECT_THROW(std::rethrow_exception(ignoring.Exception()), std::runtime_error);
}

TEST_F(TaskTest, FailureBeforeTheFirstSuspensionStaysInTheTask) {
    auto body = []() -> Task<int> {
        throw std::runtime_error("at once");
        // Never reached, but it makes the lambda a coroutine. Without it the call would be an
        // ordinary function whose exception goes straight to the caller.
        co_return 0;
    };
    Task<int> task;
    EXPECT_NO_THROW(task = body());
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    // Asking a failed task for its result throws the stored exception.
    EXPECT_THROW((void)task.Result(), std::runtime_error);
}

TEST_F(TaskTest, ResultOfARunningTaskIsAnError) {
    Task<int> task = ValueAfterFrames(1, 1);
    // A different exception type from a failure of the body: the value does not exist yet. One
    // frame later the same call returns it.
    EXPECT_THROW((void)task.Result(), std::logic_error);
    Run(1);
    EXPECT_EQ(task.Result(), 1);
}

TEST_F(TaskTest, OnlyUnobservedFailuresAreWrittenToStderr) {
    struct Case {
        const char* name;
        bool failing;
        bool awaited;
        // Expected for a failure without an awaiter, but not for a cancellation, even when nobody
        // awaits that either.
        bool expectReport;
    };
    const Case cases[] = {
        {"failure nobody awaits", true, false, true},
        {"failure that is awaited", true, true, false},
        {"cancellation nobody awaits", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource source;
        auto make = [&]() -> Task<> {
            if (c.failing) {
                co_await FailAfterFrames("lost failure", 1);
            } else {
                co_await Delay(1.0f, source.Token());
            }
        };
        // Swallows the exception, so that the outer task does not become an unobserved failure
        // itself.
        auto awaiter = [](Task<> inner) -> Task<> {
            try {
                co_await inner;
            } catch (const std::exception&) {
            }
        };
        ::testing::internal::CaptureStderr();
        Task<> task = make();
        // Where nobody awaits, outer is an empty task and just fills the variable.
        Task<> outer = c.awaited ? awaiter(task) : Task<>();
        // Matters to the cancellation case alone; the failing body never uses the token.
        source.Cancel();
        Run(3);
        // Read while the task is still held, so the report has to be written without waiting for
        // the last handle to go.
        const std::string written = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(task.Status(), TaskStatus::Running);
        EXPECT_EQ(written.find("lost failure") != std::string::npos, c.expectReport) << written;
    }
}

TEST_F(TaskTest, AwaitingATaskThatIsAlreadyAwaitedFailsTheSecondAwaiter) {
    Task<int> shared = ValueAfterFrames(5, 2);
    auto awaiter = [](Task<int> inner) -> Task<int> { co_return co_await inner; };
    Task<int> first = awaiter(shared);
    // Fails during the call, before any frame runs. The first awaiter keeps its place and still
    // receives 5 after two frames.
    Task<int> second = awaiter(shared);
    EXPECT_EQ(second.Status(), TaskStatus::Failed);
    Run(2);
    EXPECT_EQ(first.Result(), 5);
}

TEST_F(TaskTest, EmptyTaskReadsAsFinished) {
    Task<> empty;
    bool after = false;
    auto body = [&]() -> Task<> {
        // Does not suspend, so the line after it has run by the time body returns, with no frame
        // stepped.
        co_await empty;
        after = true;
    };
    Task<> task = body();
    EXPECT_EQ(empty.Status(), TaskStatus::Finished);
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace hueleaf
