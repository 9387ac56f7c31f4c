/*
 * Evaluates the easing curves at their ends, at hand-computed points and over a sweep of samples
 * that looks for overshoot.
 */
#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hueleaf {
namespace {

// Kept by hand: an ease missing from this list is not checked at its ends, and nothing reports the
// omission.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic,  Ease::InOutCubic, Ease::OutBack, Ease::InBack,    Ease::InOutSine,
                              Ease::OutSine,   Ease::OutElastic, Ease::OutBounce};

TEST(EaseCurveTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared without tolerance, since an end value that is only close to 1 would leave a
        // tween just off its target.
        EXPECT_EQ(EaseCurve::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST(EaseCurveTest, CurvesFollowTheirFormulas) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float pi = 3.14159265358979f;
    // The in-out curves join two halves at 0.5. InOutQuad gives 2 x 0.25 x 0.25 = 0.125 at 0.25
    // and mirrors it to 1 - 0.125 = 0.875 at 0.75; InOutCubic gives 4 x 0.25 x 0.25 x 0.25 =
    // 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        // The bounce touches the top at the end of its first fall.
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseCurveTest, BackAndElasticOvershootOnTheWay) {
    auto extreme = [](Ease ease, bool highest) {
        // The starting value lies far beyond the curves' range on the wrong side, so the first
        // sample replaces it. Samples run from 0.01 to 0.99, leaving out the fixed ends.
        float best = highest ? -10.0f : 10.0f;
        for (int i = 1; i < 100; ++i) {
            const float v = EaseCurve::Evaluate(ease, static_cast<float>(i) / 100.0f);
            best = highest ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    EXPECT_GT(extreme(Ease::OutBack, true), 1.05f);
    EXPECT_LT(extreme(Ease::InBack, false), -0.05f);
    EXPECT_GT(extreme(Ease::OutElastic, true), 1.05f);
    // The bounce never goes past its end.
    EXPECT_LE(extreme(Ease::OutBounce, true), 1.0f);
}

}  // namespace
}  // namespace hueleaf
