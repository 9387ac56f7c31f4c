/*
 * Passes each call on the handle to the shared TweenCore behind it. Copies of a handle point at
 * the same core, so a setter can return a copy and the chain still configures one tween. On an
 * empty handle, setters and Kill do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace hueleaf {

Tween Tween::SetEase(Ease ease) {
    if (_core) _core->SetEase(ease);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (_core) _core->SetLoops(count, type);
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (_core) _core->SetDelay(seconds);
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) {
    if (_core) _core->SetIgnoreTimeScale(ignoreTimeScale);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->SetOnUpdate(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->SetOnComplete(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

bool Tween::IsActive() const { return _core && _core->IsActive(); }

}  // namespace hueleaf
