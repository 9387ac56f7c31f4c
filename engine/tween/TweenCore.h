#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace hueleaf {

// The state and stepping of one tween. The value itself is reached through two functions set by
// whoever builds the tween: `capture` reads the start value when the tween starts, `apply` writes
// start + change x position, where position runs 0..1 over one loop (beyond it for incremental
// loops). `shape` (identity by default) maps eased time to position; the punch uses it to swing
// around the start value.
class TweenCore {
public:
    struct Access {
        std::function<void()> capture;
        std::function<void(float position)> apply;
    };

    TweenCore(const Object* target, float duration, Access access);

    void SetEase(Ease ease) { _ease = ease; }
    void SetShape(std::function<float(float)> shape) { _shape = std::move(shape); }
    void SetLoops(int count, LoopType type);
    void SetDelay(float seconds) { _delay = seconds; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    [[nodiscard]] bool BelongsTo(const Object* target) const;
    [[nodiscard]] long CreatedFrame() const { return _createdFrame; }

    // Moves the tween on by `seconds` of its own clock.
    void Advance(float seconds);
    void Kill(bool complete);

private:
    [[nodiscard]] bool TargetGone() const;
    void Begin();
    // Writes the value of loop `loop` at time `t` (0..1) of that loop.
    void ApplyAt(long loop, float t);
    [[nodiscard]] float Position(long loop, float t) const;
    [[nodiscard]] float Shaped(float easedTime) const { return _shape ? _shape(easedTime) : easedTime; }
    void Complete(long lastLoop);

    std::shared_ptr<LifeToken> _target;  // none: a tween of no object (a delayed call)
    Access _access;
    std::function<float(float)> _shape;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    float _duration;
    float _delay = 0.0f;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    int _loops = 1;
    bool _ignoreTimeScale = false;
    bool _active = true;
    bool _begun = false;
    double _delayElapsed = 0.0;
    double _elapsed = 0.0;
    long _createdFrame = 0;
};

}  // namespace hueleaf
