#include "engine/tween/EaseCurve.h"

#include <cmath>

namespace hueleaf {

namespace {
constexpr float kPi = 3.14159265358979f;
// How far the Back curves pull beyond their ends (about 10 %).
constexpr float kBackPull = 1.70158f;

float OutBounce(float t) {
    // Four falling arcs of shrinking height, each a parabola meeting 1 at its ends.
    constexpr float kSpan = 2.75f;
    constexpr float kSteep = 7.5625f;
    if (t < 1.0f / kSpan) return kSteep * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kSteep * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kSteep * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kSteep * t * t + 0.984375f;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kPeriod / 4.0f) * (2.0f * kPi) / kPeriod) + 1.0f;
}
}  // namespace

float EaseCurve::Evaluate(Ease ease, float t) {
    // Exact ends, whatever rounding the curve has inside: a tween must land on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InBack: return t * t * ((kBackPull + 1.0f) * t - kBackPull);
        case Ease::OutBack: return 1.0f - u * u * ((kBackPull + 1.0f) * u - kBackPull);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::OutSine: return std::sin(0.5f * kPi * t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace hueleaf
