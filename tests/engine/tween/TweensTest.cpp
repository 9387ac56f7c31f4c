/*
 * Checks the tween engine by stepping a scene through a known number of frames and comparing the
 * animated values with numbers worked out by hand. Tweens come from the static Tweens calls, are
 * shaped by chained setters on the returned Tween handle and move when Run advances the frames;
 * the handle then tells whether the tween is still active. Many steps are 0.25 or 0.5 s, which
 * floats hold exactly, so elapsed times add up without drift. Tests that loop over cases start
 * each round from fresh state and let no tween run on into the next.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/async/AsyncTestScene.h"

namespace hueleaf {
namespace {

class TweensTest : public AsyncTestScene {
protected:
    // The tween drives the fixture's `value` through the two lambdas, while `rect` merely serves
    // as its target. Because the start comes from a getter and not from a number, it can be read
    // later than creation, which the delay test relies on.
    Tween FloatTo(float end, float duration) {
        return Tweens::To(
            rect, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    static RectTransform* NewRect(const char* name) { return GameObject::Create(name)->GetRectTransform(); }

    // Created while the fixture is being constructed: after its AsyncTestScene base, before SetUp.
    RectTransform* rect = NewRect("Rect");
    float value = 0.0f;
};

// Starts a linear tween of `value` from its Update in the first frame it runs.
class TweenStarter : public Component {
    HUELEAF_COMPONENT(TweenStarter)
public:
    float value = 0.0f;

protected:
    void Update() override {
        // Without this guard each later Update would start one more tween on the same value.
        if (_started) return;
        _started = true;
        Tweens::To(
            this, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear);
    }

private:
    bool _started = false;
};

// The tween is born inside the first 0.25 s frame. The second frame must bring a one-second linear
// tween to 0.25; a value of 0.5 would mean the first frame had been counted too.
TEST_F(TweensTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto* starter = GameObject::Create("Starter")->AddComponent<TweenStarter>();
    Run(1, 0.25f);
    EXPECT_EQ(starter->value, 0.0f);  // the frame time before it was made does not count
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(starter->value, 0.25f);
}

TEST_F(TweensTest, DefaultEaseIsOutQuad) {
    FloatTo(10.0f, 1.0f);
    Run(2, 0.25f);
    // Out-quad is 1 - (1 - t)^2: at t = 0.5 that gives 0.75, and 0.75 of 10 is 7.5.
    EXPECT_FLOAT_EQ(value, 7.5f);  // halfway in time; a linear tween would be at 5
}

TEST_F(TweensTest, ClockIsScaledUnlessTheTweenIgnoresTimeScale) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        float expected;
    };
    // Two frames of 0.25 s make 0.5 s of real time. At scale 0.5 the tween sees 0.25 s of it, at
    // scale 0 nothing, and when it ignores the scale the full 0.5 s even though the game stands
    // still.
    const Case cases[] = {{false, 1.0f, 0.5f}, {false, 0.5f, 0.25f}, {false, 0.0f, 0.0f}, {true, 0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        value = 0.0f;
        Time::SetTimeScale(c.timeScale);
        Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.ignoreTimeScale);
        Run(2, 0.25f);
        EXPECT_FLOAT_EQ(value, c.expected);
        // No case gets past the middle of the one-second tween, so without this it would go on
        // writing `value` during the next round.
        tween.Kill();
    }
}

TEST_F(TweensTest, LoopTypesShapeTheSecondLoopAndTheEnd) {
    struct Case {
        LoopType type;
        float firstLoop;   // a quarter into loop one
        float secondLoop;  // a quarter into loop two
        float end;
    };
    // The checks fall at 0.25, 1.25 and 2 s of two one-second loops. A quarter into loop two,
    // Restart is back at 2.5, Yoyo has come down from 10 to 7.5, and Incremental adds 2.5 to the
    // 10 already gained.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 2.5f, 10.0f},
        {LoopType::Yoyo, 2.5f, 7.5f, 0.0f},
        {LoopType::Incremental, 2.5f, 12.5f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        int completions = 0;
        Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        Run(1, 0.25f);
        EXPECT_FLOAT_EQ(value, c.firstLoop);
        Run(4, 0.25f);
        EXPECT_FLOAT_EQ(value, c.secondLoop);
        Run(3, 0.25f);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_FALSE(tween.IsActive());
        // Spare frames after the end, so that a repeated completion call would show in the count.
        Run(2, 0.25f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, IncrementalRotationKeepsAddingEachLoop) {
    rect->SetLocalRotation(0.0f);
    Tween twice = Tweens::DOLocalRotate(rect, 180.0f, 2.0f).SetLoops(2, LoopType::Incremental).SetEase(Ease::Linear);
    Run(8, 0.5f);
    // Two loops of 180 degrees add up, and the angle is reported as 360, not wrapped round to 0.
    EXPECT_FLOAT_EQ(rect->LocalRotation(), 360.0f);
    EXPECT_FALSE(twice.IsActive());

    // The spinner: endless, a steady 90 degrees per second.
    RectTransform* spinner = NewRect("Spinner");
    Tween endless = Tweens::DOLocalRotate(spinner, 180.0f, 2.0f).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
    // Five seconds land in the middle of the third loop: 360 degrees from two full loops plus 90.
    Run(10, 0.5f);
    EXPECT_FLOAT_EQ(spinner->LocalRotation(), 450.0f);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(spinner->LocalRotation(), 495.0f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweensTest, PunchSwingsAroundTheStartAndEndsExactlyAtIt) {
    struct Case {
        float start;
        float elasticity;
    };
    const Case cases[] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        rect->SetLocalScale(c.start);
        Tween punch = Tweens::DOPunchScale(rect, {0.2f, 0.2f, 0.2f}, 0.2f, 10, c.elasticity);
        float highest = c.start;
        float lowest = c.start;
        // Runs until the tween ends by itself. Steps of 0.002 s split the 0.2 s punch into about a
        // hundred samples, fine enough to catch its peaks.
        while (punch.IsActive()) {
            Run(1, 0.002f);
            highest = std::max(highest, rect->LocalScale().x);
            lowest = std::min(lowest, rect->LocalScale().x);
        }
        // Compared exactly, without tolerance: a small leftover would pile up when punches repeat
        // on one object.
        EXPECT_EQ(rect->LocalScale(), (Vector3{c.start, c.start, c.start}));
        EXPECT_GT(highest, c.start + 0.15f);
        // With elasticity 0 the scale may swing above the start but never below it.
        if (c.elasticity > 0.0f)
            EXPECT_LT(lowest, c.start - 0.1f);
        else
            EXPECT_GE(lowest, c.start);
    }
}

TEST_F(TweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        RectTransform* a = NewRect("A");
        RectTransform* b = NewRect("B");
        int aCompletions = 0;
        int bCompletions = 0;
        Tweens::DOScale(a, 2.0f, 1.0f).OnComplete([&] { ++aCompletions; });
        Tweens::DOAnchorPos(a, {100.0f, 0.0f}, 1.0f).OnComplete([&] { ++aCompletions; });
        Tweens::DOScale(b, 2.0f, 1.0f).OnComplete([&] { ++bCompletions; });
        Run(2, 0.25f);
        const Vector3 scaleAtKill = a->LocalScale();
        const Vector2 positionAtKill = a->AnchoredPosition();
        // The result counts the tweens hit: the scale and the position of `a`, but not the scale
        // of `b`.
        EXPECT_EQ(Tweens::Kill(a, complete), 2);
        // Brings the total to 1.5 s, past the one-second duration. A surviving tween of `a` would
        // have moved it by now, and `b` has had time to finish.
        Run(4, 0.25f);
        if (complete) {
            EXPECT_EQ(a->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
            EXPECT_EQ(a->AnchoredPosition(), (Vector2{100.0f, 0.0f}));
            EXPECT_EQ(aCompletions, 2);
        } else {
            EXPECT_EQ(a->LocalScale(), scaleAtKill);  // where it stood, no jump to the end
            EXPECT_EQ(a->AnchoredPosition(), positionAtKill);
            EXPECT_EQ(aCompletions, 0);
        }
        EXPECT_EQ(b->LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
        EXPECT_EQ(bCompletions, 1);
    }
}

TEST_F(TweensTest, KillAllStopsEveryTweenAndDropsDelayedCalls) {
    bool called = false;
    Tween scale = Tweens::DOScale(rect, 3.0f, 1.0f);
    Tween call = Tweens::DelayedCall(0.5f, [&] { called = true; });
    Run(1, 0.25f);
    const Vector3 scaleAtKill = rect->LocalScale();
    // A delayed call counts as a tween, hence 2 with a single animation running.
    EXPECT_EQ(Tweens::KillAll(), 2);
    Run(8, 0.25f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(rect->LocalScale(), scaleAtKill);
    EXPECT_EQ(engine.Get<TweenManager>().ActiveCount(), 0u);
}

TEST_F(TweensTest, IntegerCounterStepsWithRoundedValuesAndEndsExactly) {
    std::vector<int> steps;
    Tweens::To(
        rect, [] { return 0; }, [&](int v) { steps.push_back(v); }, 100, 0.7f);
    const int frames = 43;  // 0.7 s in headless steps of 1/61 s, rounded up
    Run(frames, Engine::kHeadlessStep);
    // 0.7 * 61 is 42.7, so frame 43 is the one that reaches the end. The setter also runs in
    // frames where the rounded value stays the same. ASSERT stops the test here on a mismatch,
    // before back() could meet an empty vector.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(frames));  // one call per frame, nothing after
    EXPECT_EQ(steps.back(), 100);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    Run(3, Engine::kHeadlessStep);
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(frames));

    // Linear 0 to 3 in quarters: 0.75, 1.5, 2.25, 3 are set as rounded values, not cut off.
    steps.clear();
    Tweens::To(
        rect, [] { return 0; }, [&](int v) { steps.push_back(v); }, 3, 1.0f)
        .SetEase(Ease::Linear);
    Run(4, 0.25f);
    // Cutting off the fraction would give 0, 1, 2, 3 instead.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(TweensTest, DelayedCallRunsOnRealTimeUnlessAskedForScaledTime) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        int frame;  // of the call, steps of 0.1 s; -1: not within 20 frames
    };
    // On real time 0.5 s is reached in frame 5 whatever the scale. At scale 2 each frame counts
    // 0.2 s, so the sum is 0.4 after two frames and passes 0.5 in the third.
    const Case cases[] = {{true, 0.0f, 5}, {true, 1.0f, 5}, {false, 2.0f, 3}, {false, 0.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        int calledAt = -1;
        int frame = 0;
        Tween call = Tweens::DelayedCall(0.5f, [&] { calledAt = frame; }, c.ignoreTimeScale);
        for (frame = 1; frame <= 20; ++frame) Run(1);
        EXPECT_EQ(calledAt, c.frame);
        // In the last case the call is still pending and refers to `calledAt` and `frame`, which
        // go out of scope with this round.
        call.Kill();
    }
}

TEST_F(TweensTest, TweenOfADestroyedTargetStopsSilently) {
    GameObject* object = GameObject::Create("Doomed");
    RectTransform* doomed = object->GetRectTransform();
    int updates = 0;
    bool completed = false;
    Tween tween = Tweens::DOScale(doomed, 2.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
    Run(2, 0.25f);
    Object::Destroy(object);
    // Enough time for the tween to have finished; a surviving one would raise `updates` above 2
    // and complete.
    Run(4, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(1, 0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 6.0f;  // changed while the tween waits
    // The delay is used up exactly here, so the tween starts from 6 without having moved. Half a
    // second later it stands at 6 + 4 * 0.5 = 8; a start read at creation would give 5.
    Run(1, 0.25f);
    EXPECT_EQ(value, 6.0f);
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweensTest, CompletionCanChainATweenOnTheSameTarget) {
    rect->SetLocalScale(1.0f);
    // The second tween is made while the first is completing, inside a frame. It gets no time from
    // that frame, so the scale still reads 1.1 after two frames and needs two more to return to 1.
    Tweens::DOScale(rect, 1.1f, 0.5f).OnComplete([this] { Tweens::DOScale(rect, 1.0f, 0.5f); });
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.1f);
    Run(2, 0.25f);
    EXPECT_EQ(rect->LocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TweensTest, EmptyHandleIsInertAndNullTargetsMakeNoTween) {
    Tween none = Tweens::DOScale(nullptr, 2.0f, 1.0f);
    // Setters on an empty handle must still return a usable handle, so callers can chain without
    // checking the target first.
    EXPECT_FALSE(none.SetEase(Ease::Linear).OnComplete([] {}).IsActive());
    EXPECT_EQ(engine.Get<TweenManager>().ActiveCount(), 0u);
}

}  // namespace
}  // namespace hueleaf
