/*
 * Checks the queue that carries work from other threads to the main thread: its order, its
 * locking, its routines and its single instance. Actions enter through Enqueue and run when a
 * frame drains the queue; Note records each with its frame number, so a test can tell the same
 * drain from the next one.
 */
#include "game/ads/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

class MainThreadDispatcherTest : public testing::ShellFixture {
protected:
    // The fixture is constructed before SetUp runs, so the recipe is in place when the first scene
    // is built.
    MainThreadDispatcherTest() {
        buildMain = [] { MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher")); };
    }
    // Records what ran, with the frame it ran in.
    std::function<void()> Note(const std::string& name) {
        // The frame is read when the action runs, not when Note is called. A worker may therefore
        // build a note, while `ran`, which has no lock, is written during the drain.
        return [this, name] { ran.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }
    // A routine: `first`, a frame, `second`.
    static Task<> TwoSteps(std::function<void()> first, std::function<void()> second) {
        first();
        // Both functions are taken by value and so live in the coroutine's own frame; references
        // to the caller's temporaries would dangle after this wait.
        co_await NextFrame();
        second();
    }
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, DrainsInOrderOnceAndRunsMainThreadWorkAddedDuringTheDrain) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    dispatcher.Enqueue(Note("a"));
    dispatcher.Enqueue([this, &dispatcher] {
        Note("b")();
        // Added by the thread that is draining, so Enqueue must not block here. The action joins
        // the tail: it runs after c, yet in the same frame.
        dispatcher.Enqueue(Note("b-follow-up"));
    });
    dispatcher.Enqueue(Note("c"));
    Frames(1);
    const std::string frame = std::to_string(Time::FrameCount());
    EXPECT_EQ(ran, (std::vector<std::string>{"a@" + frame, "b@" + frame, "c@" + frame, "b-follow-up@" + frame}));
    Frames(3);
    EXPECT_EQ(ran.size(), 4u) << "each action runs once";
}

TEST_F(MainThreadDispatcherTest, WorkFromAnotherThreadDuringADrainLandsInTheNextDrain) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::atomic<bool> workerStarted = false;
    std::thread worker;
    dispatcher.Enqueue([&] {
        Note("main")();
        worker = std::thread([&] {
            // The flag says that the thread runs, not that it has reached Enqueue, which is why a
            // pause follows.
            workerStarted = true;
            dispatcher.Enqueue(Note("worker"));
        });
        while (!workerStarted) std::this_thread::yield();
        // Give the worker time to reach the queue's lock, which this drain still holds.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    dispatcher.Enqueue(Note("after"));
    Frames(1);
    const long drainFrame = Time::FrameCount();
    // Joining inside the action would deadlock, because the worker waits for the lock that the
    // drain holds. Joining here also makes sure its action is queued before the next frame.
    worker.join();
    EXPECT_EQ(ran, (std::vector<std::string>{"main@" + std::to_string(drainFrame), "after@" + std::to_string(drainFrame)}));
    Frames(1);
    EXPECT_EQ(ran.back(), "worker@" + std::to_string(drainFrame + 1));
}

TEST_F(MainThreadDispatcherTest, QueuedRoutinesStartOnTheMainThreadAndRunToTheirFirstWait) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::thread([&] {
        // Naming the type selects the routine form; a lambda that returns a Task would also
        // convert to a plain std::function<void()>.
        dispatcher.Enqueue(MainThreadDispatcher::RoutineFactory(
            [this] { return TwoSteps(Note("start"), Note("resumed")); }));
    }).join();
    Frames(1);
    // One frame runs the routine up to its wait; the next one resumes it.
    ASSERT_EQ(ran.size(), 1u);
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MainThreadDispatcherTest, OnlyOneDispatcherLivesAndWithoutOneInstanceFails) {
    Ref<GameObject> duplicate = GameObject::Create("Second");
    duplicate->AddComponent<MainThreadDispatcher>();
    Frames(1);
    EXPECT_FALSE(duplicate) << "a later dispatcher destroys its own object";
    EXPECT_TRUE(MainThreadDispatcher::Exists());
    Object::Destroy(MainThreadDispatcher::Instance().GetGameObject());
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    EXPECT_THROW(static_cast<void>(MainThreadDispatcher::Instance()), DispatcherMissing);
}

}  // namespace
}  // namespace hueleaf
