/*
 * Ties coroutines to a component and checks when they end. A test builds a parent, a child object
 * and a component on it, hands a task to StartRoutine, steps frames by hand, then takes the owner
 * out of play or stops its routines. Two counters carry the evidence: ticks grow by one per
 * resumed frame, and alive, kept by FrameGuard, shows whether the coroutine frame still exists.
 * Status is read as well, because a stopped routine must report Cancelled and not merely go quiet.
 */
#include "engine/async/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"
#include "tests/engine/async/AsyncTestScene.h"

namespace hueleaf {
namespace {

// Adds no behaviour; it exists so that routines have a component to belong to.
class Owner : public Component {
    HUELEAF_COMPONENT(Owner)
};

// Counts frames forever; its guard tells whether the frame still exists.
Task<> CountFrames(int& ticks, int& alive) {
    // Built before the first await, so alive already counts this frame when the call returns.
    FrameGuard guard(alive);
    while (true) {
        co_await NextFrame();
        ++ticks;
    }
}

class RoutineTest : public AsyncTestScene {
protected:
    // The base class constructor has run by now, so the scene is open before any object is
    // created.
    RoutineTest() {
        parent = GameObject::Create("Parent");
        object = GameObject::Create("Object", parent);
        owner = object->AddComponent<Owner>();
    }
    GameObject* parent;
    GameObject* object;
    Owner* owner;
    int ticks = 0;
    int alive = 0;
};

TEST_F(RoutineTest, StopsForGoodWhenItsOwnerStopsBeingActiveAndEnabled) {
    struct Subject {
        GameObject* parent;
        GameObject* object;
        Owner* owner;
    };
    using Step = std::function<void(const Subject&)>;
    struct Case {
        const char* name;
        Step leave;
        // Null where the owner was destroyed, since nothing is left to bring back.
        Step comeBack;
    };
    const Case cases[] = {
        {"object deactivated", [](const Subject& s) { s.object->SetActive(false); },
         [](const Subject& s) { s.object->SetActive(true); }},
        {"parent deactivated", [](const Subject& s) { s.parent->SetActive(false); },
         [](const Subject& s) { s.parent->SetActive(true); }},
        {"component disabled", [](const Subject& s) { s.owner->SetEnabled(false); },
         [](const Subject& s) { s.owner->SetEnabled(true); }},
        {"component destroyed", [](const Subject& s) { Object::Destroy(s.owner); }, nullptr},
        {"object destroyed", [](const Subject& s) { Object::Destroy(s.object); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds its own tree, because the earlier case left its own deactivated,
        // disabled or destroyed. The alive counter is shared, which works because each case ends
        // with it back at 0.
        Subject subject{GameObject::Create("Parent"), nullptr, nullptr};
        subject.object = GameObject::Create("Object", subject.parent);
        subject.owner = subject.object->AddComponent<Owner>();
        int caseTicks = 0;
        Routine routine = StartRoutine(*subject.owner, CountFrames(caseTicks, alive));
        Run(2);
        ASSERT_EQ(caseTicks, 2);
        c.leave(subject);
        EXPECT_EQ(alive, 0);  // the frame is destroyed at once
        EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
        if (c.comeBack) c.comeBack(subject);  // coming back does not restart it
        Run(3);
        EXPECT_EQ(caseTicks, 2);
    }
    EXPECT_EQ(engine.Get<Scheduler>().LiveFrameCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextAwait) {
    bool ranToNextAwait = false;
    bool resumedAfterStop = false;
    // Kept in a named local because the coroutine reaches its captures through the closure, which
    // has to outlive the suspended frame.
    auto body = [&]() -> Task<> {
        FrameGuard guard(alive);
        co_await NextFrame();
        // The coroutine is executing here, so its frame cannot go away yet. The stop is carried
        // out when the body suspends at the await below, which is why ranToNextAwait still becomes
        // true.
        object->SetActive(false);
        ranToNextAwait = true;  // still inside the step that stopped it
        co_await NextFrame();
        resumedAfterStop = true;
    };
    Routine routine = StartRoutine(*owner, body());
    Run(1);
    EXPECT_TRUE(ranToNextAwait);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
    Run(2);
    EXPECT_FALSE(resumedAfterStop);
}

TEST_F(RoutineTest, StopAllStopsOnlyThatComponentsRoutines) {
    Owner* other = object->AddComponent<Owner>();
    int otherTicks = 0;
    Routine first = StartRoutine(*owner, CountFrames(ticks, alive));
    Routine second = StartRoutine(*owner, CountFrames(ticks, alive));
    // Sits on the same object as the stopped component, so a stop that worked per object would end
    // it too.
    Routine kept = StartRoutine(*other, CountFrames(otherTicks, alive));
    Run(1);
    StopAllRoutines(*owner);
    EXPECT_EQ(alive, 1);
    Run(2);
    // The two stopped routines share one counter and each added 1 in the first frame; the kept one
    // counted 1 + 2 = 3.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(otherTicks, 3);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, StartedOnAnInactiveOwnerItIsStoppedAtOnce) {
    object->SetActive(false);
    // CountFrames has already run to its first await when StartRoutine receives it, so there is a
    // live frame to destroy.
    Routine routine = StartRoutine(*owner, CountFrames(ticks, alive));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
}

TEST_F(RoutineTest, AwaitedTemporaryStopsWithItButANamedTaskRunsOn) {
    int nestedTicks = 0;
    int sharedTicks = 0;
    // The test holds this task by name, so the routine that awaits it is just a waiter and its end
    // leaves the counter running.
    Task<> shared = CountFrames(sharedTicks, alive);
    auto body = [&]() -> Task<> {
        co_await CountFrames(nestedTicks, alive);  // part of the routine
    };
    auto waitsForShared = [&]() -> Task<> { co_await shared; };
    Routine nested = StartRoutine(*owner, body());
    Routine waiting = StartRoutine(*owner, waitsForShared());
    Run(1);
    object->SetActive(false);
    Run(2);
    // The nested counter got one frame before the stop, while the shared one got that frame and
    // the two after it.
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(sharedTicks, 3);
    EXPECT_TRUE(shared.IsRunning());
    EXPECT_EQ(alive, 1);  // only the shared counter is left
}

TEST_F(RoutineTest, TaskAwaitingAStoppedRoutineGetsTheCancellationAtTheNextFrame) {
    bool after = false;
    bool caught = false;
    Task<> body = CountFrames(ticks, alive);
    // The routine and the local body refer to the same task, which lets the watcher await what the
    // routine's owner controls.
    Routine routine = StartRoutine(*owner, body);
    auto awaiting = [&]() -> Task<> {
        try {
            co_await body;
            after = true;
        } catch (const OperationCanceledException&) {
            caught = true;
        }
    };
    Task<> watcher = awaiting();
    Run(1);
    object->SetActive(false);
    // Deactivating the object does not run the watcher inside SetActive; the exception arrives
    // during the next frame.
    EXPECT_FALSE(caught);
    Run(1);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(after);
    // The watcher handled the exception, so it ends normally although the task it awaited was
    // cancelled.
    EXPECT_EQ(watcher.Status(), TaskStatus::Finished);
}

}  // namespace
}  // namespace hueleaf
