/*
 * Steps one tween through its delay, start, loops and completion. Advance uses up the delay, has
 * Begin capture the start value once, then turns the total elapsed time into a loop index and a
 * fraction, which Position maps to the number handed to apply. Advance and a completing Kill both
 * finish through Complete. Once _active is false it stays false, and later calls to either return
 * at once.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/EaseCurve.h"

namespace hueleaf {

namespace {
// Sums of frame steps land a hair short of round durations; this close to the end counts as there.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

TweenCore::TweenCore(const Object* target, float duration, Access access)
    : _target(target ? target->Token() : nullptr),
      _access(std::move(access)),
      _duration(duration),
      _createdFrame(Engine::HasCurrent() ? Engine::Current().frameCount : 0) {}

void TweenCore::SetLoops(int count, LoopType type) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so _loops - 1 is a valid last index
    // for finite tweens.
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

bool TweenCore::BelongsTo(const Object* target) const {
    return target != nullptr && _target == target->Token();
}

bool TweenCore::TargetGone() const { return _target && !_target->alive; }

void TweenCore::Advance(float seconds) {
    if (!_active) return;
    if (TargetGone()) {
        _active = false;
        return;
    }
    double step = seconds;
    if (_delayElapsed < _delay) {
        _delayElapsed += step;
        if (_delayElapsed + kTimeTolerance < _delay) return;
        // Time past the delay counts towards the first loop: with a delay of 0.5, 0.4 already
        // waited and a step of 0.2, the loop starts 0.1 in. The max covers a delay ended by the
        // tolerance, where the difference is slightly negative.
        step = std::max(0.0, _delayElapsed - _delay);
        _delayElapsed = _delay;
    }
    if (!_begun) Begin();
    _elapsed += step;
    if (_duration <= 0.0f) {
        Complete(_loops < 0 ? 0 : _loops - 1);
        return;
    }
    const double loopsDone = _elapsed / _duration;
    if (_loops >= 0 && _elapsed + kTimeTolerance >= static_cast<double>(_duration) * _loops) {
        Complete(_loops - 1);
        return;
    }
    // With a duration of 2 and 5 seconds elapsed, loopsDone is 2.5: loop 2, halfway through.
    const long loop = static_cast<long>(std::floor(loopsDone));
    ApplyAt(loop, static_cast<float>(loopsDone - static_cast<double>(loop)));
    if (_active && _onUpdate) _onUpdate();
}

void TweenCore::Kill(bool complete) {
    if (!_active) return;
    if (!complete || TargetGone()) {
        _active = false;
        return;
    }
    if (!_begun) Begin();
    // An endless tween completes at the end of the loop it is in.
    const long loop = _loops >= 0 ? _loops - 1
                                  : (_duration > 0.0f ? static_cast<long>(std::floor(_elapsed / _duration)) : 0);
    Complete(loop);
}

void TweenCore::Begin() {
    _begun = true;
    if (_access.capture) _access.capture();
}

void TweenCore::ApplyAt(long loop, float t) {
    if (_access.apply) _access.apply(Position(loop, t));
}

float TweenCore::Position(long loop, float t) const {
    switch (_loopType) {
        case LoopType::Restart:
            return Shaped(EaseCurve::Evaluate(_ease, t));
        case LoopType::Yoyo:
            // A backward loop retraces the forward one.
            return Shaped(EaseCurve::Evaluate(_ease, loop % 2 == 0 ? t : 1.0f - t));
        case LoopType::Incremental: {
            // Without a shape the change is 1, so loop 2 at eased time 0.25 gives 2.25.
            const float change = Shaped(1.0f) - Shaped(0.0f);
            return static_cast<float>(loop) * change + Shaped(EaseCurve::Evaluate(_ease, t));
        }
    }
    return t;
}

void TweenCore::Complete(long lastLoop) {
    ApplyAt(lastLoop, 1.0f);
    if (_active && _onUpdate) _onUpdate();
    // The setter or _onUpdate may have killed the tween, and then _onComplete must not run.
    // Clearing _active before _onComplete makes a Kill from inside that callback return at once
    // instead of completing again.
    if (!_active) return;
    _active = false;
    if (_onComplete) _onComplete();
}

}  // namespace hueleaf
