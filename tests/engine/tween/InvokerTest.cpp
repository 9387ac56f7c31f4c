/*
 * Schedules delayed calls on a component through the engine's Invoker and steps frames to see when
 * they fire. A pending call is identified by its component and a method name, while the function
 * passed along is what actually runs.
 */
#include "engine/tween/Invoker.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/async/AsyncTestScene.h"

namespace hueleaf {
namespace {

class Retrier : public Component {
    HUELEAF_COMPONENT(Retrier)
public:
    int calls = 0;
    void Retry() { ++calls; }
};

class InvokerTest : public AsyncTestScene {
protected:
    void InvokeRetry(float delay) {
        invoker.Invoke(*retrier, "Retry", delay, [r = retrier] { r->Retry(); });
    }
    // Members initialise in declaration order, so the object must stay above the component that is
    // added to it.
    GameObject* object = GameObject::Create("Loader");
    Retrier* retrier = object->AddComponent<Retrier>();
    Invoker& invoker = engine.Get<Invoker>();
};

TEST_F(InvokerTest, CallsOnceAfterTheDelayInScaledTime) {
    Time::SetTimeScale(0.5f);
    InvokeRetry(0.3f);
    // At half speed a delay of 0.3 takes 0.6 of unscaled time, so the call is due on the sixth
    // frame, not the fifth.
    Run(5);
    EXPECT_EQ(retrier->calls, 0);
    EXPECT_TRUE(invoker.IsInvoking(*retrier, "Retry"));
    Run(1);
    EXPECT_EQ(retrier->calls, 1);
    EXPECT_FALSE(invoker.IsInvoking(*retrier, "Retry"));
    Run(10);
    EXPECT_EQ(retrier->calls, 1);
}

TEST_F(InvokerTest, CancelAndDestroyDropPendingCalls) {
    Retrier* other = object->AddComponent<Retrier>();
    InvokeRetry(0.2f);
    // Same object, same name and same delay, so only the component tells the two calls apart when
    // one is cancelled.
    invoker.Invoke(*other, "Retry", 0.2f, [other] { other->Retry(); });
    invoker.CancelInvoke(*retrier, "Retry");
    EXPECT_FALSE(invoker.IsInvoking(*retrier, "Retry"));
    EXPECT_TRUE(invoker.IsInvoking(*other, "Retry"));
    Run(3);
    EXPECT_EQ(retrier->calls, 0);
    EXPECT_EQ(other->calls, 1);

    bool calledAfterDestroy = false;
    // The callback sets a local flag instead of using the component, which is destroyed before the
    // call would be due.
    invoker.Invoke(*retrier, "Retry", 0.2f, [&] { calledAfterDestroy = true; });
    Object::Destroy(retrier);
    Run(3);
    EXPECT_FALSE(calledAfterDestroy);
}

TEST_F(InvokerTest, ACallMayScheduleItsOwnRetry) {
    // Captured by reference so the function can pass itself on; it has to outlive the frames run
    // below.
    std::function<void()> retry = [&] {
        retrier->Retry();
        if (retrier->calls < 3) invoker.Invoke(*retrier, "Retry", 0.1f, retry);
    };
    invoker.Invoke(*retrier, "Retry", 0.1f, retry);
    Run(1);
    EXPECT_EQ(retrier->calls, 1);  // the retry made during the call waits for the next frame
    // More frames than the two remaining calls need, which shows that the chain stops at three.
    Run(5);
    EXPECT_EQ(retrier->calls, 3);
}

}  // namespace
}  // namespace hueleaf
