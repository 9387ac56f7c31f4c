#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace hueleaf {

class TweenCore;

// Handle of one running tween, made by Tweens. Shared and safe to keep after the tween has ended
// (it then reads as inactive and its setters do nothing). Setters return the handle for chaining
// and are meant to be called right after the tween is made, in the same frame.
class Tween {
public:
    // An empty handle: inactive.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween SetEase(Ease ease);
    // `count` runs in all (1 = once); -1 loops without end.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds before the first loop starts; the start value is read when it starts.
    Tween SetDelay(float seconds);
    // With `ignoreTimeScale` the tween runs on real time.
    Tween SetUpdate(bool ignoreTimeScale);
    // Called after each step that moved the value.
    Tween OnUpdate(std::function<void()> callback);
    // Called once when the tween reaches its end (or is killed with complete = true).
    Tween OnComplete(std::function<void()> callback);

    // Stops the tween where it stands; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    // Running or waiting for its delay: not yet completed, killed, or dropped with its target.
    [[nodiscard]] bool IsActive() const;

private:
    std::shared_ptr<TweenCore> _core;
};

}  // namespace hueleaf
