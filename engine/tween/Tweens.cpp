/*
 * Builds the ready-made tweens and hands them to the current engine's TweenManager. Most of the
 * RectTransform ones wrap a getter and a setter and go through To, while the punch and the delayed
 * call assemble their own TweenCore. Either way the core passes through Add, which needs a current
 * engine. A null rect gives an empty handle and registers nothing.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace hueleaf {

namespace {
constexpr float kPi = 3.14159265358979f;

// Offset of a punch at time t (0..1), as a fraction of the punch: `vibrato` half-swings whose size
// shrinks linearly to nothing at the end; swings back are `elasticity` times the size of swings out.
float PunchShape(float t, int vibrato, float elasticity) {
    // With vibrato 10 and elasticity 0.5, t = 0.05 is the first peak: sine 1 times decay 0.95
    // gives 0.95. At t = 0.15 the sine is -1 and the decay 0.85, so the swing back reaches -0.425.
    const float swing = std::sin(kPi * static_cast<float>(vibrato) * t);
    const float decay = 1.0f - t;
    return decay * (swing >= 0.0f ? swing : swing * elasticity);
}
}  // namespace

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    // The manager gets its own shared pointer before this one is moved into the handle, so the
    // tween runs on even if the caller drops the handle.
    Engine::Current().Get<TweenManager>().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::DOScale(RectTransform* rect, float end, float duration) {
    return DOScale(rect, Vector3{end, end, end}, duration);
}

Tween Tweens::DOScale(RectTransform* rect, Vector3 end, float duration) {
    if (rect == nullptr) return {};
    // The lambdas hold a raw pointer to rect. Passing rect as the target as well lets the core
    // check that it is alive before Advance or Kill uses them.
    return To(
        rect, [rect] { return rect->LocalScale(); }, [rect](Vector3 v) { rect->SetLocalScale(v); }, end, duration);
}

Tween Tweens::DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    if (rect == nullptr) return {};
    return To(
        rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, end,
        duration);
}

Tween Tweens::DOMoveY(RectTransform* rect, float end, float duration) {
    if (rect == nullptr) return {};
    return To(
        rect, [rect] { return rect->Position().y; },
        [rect](float y) {
            // The position is read afresh at each step, so x and z changes made by other code
            // during the tween are kept.
            Vector3 position = rect->Position();
            position.y = y;
            rect->SetPosition(position);
        },
        end, duration);
}

Tween Tweens::DOLocalRotate(RectTransform* rect, float end, float duration) {
    if (rect == nullptr) return {};
    return To(
        rect, [rect] { return rect->LocalRotation(); }, [rect](float d) { rect->SetLocalRotation(d); }, end,
        duration);
}

Tween Tweens::DORotate(RectTransform* rect, float end, float duration) {
    if (rect == nullptr) return {};
    return To(
        rect, [rect] { return rect->Rotation(); }, [rect](float d) { rect->SetRotation(d); }, end, duration);
}

Tween Tweens::DOPunchScale(RectTransform* rect, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (rect == nullptr) return {};
    // Both lambdas share this storage: capture fills it when the tween starts, and apply reads it
    // at each step.
    auto start = std::make_shared<Vector3>();
    TweenCore::Access access{
        [start, rect] { *start = rect->LocalScale(); },
        [start, rect, punch](float p) { rect->SetLocalScale(*start + punch * p); },
    };
    auto core = std::make_shared<TweenCore>(rect, duration, std::move(access));
    // A vibrato of 0 would hold the sine at 0 and nothing would move, so at least one half-swing
    // is used.
    const int swings = std::max(vibrato, 1);
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    core->SetShape([swings, bounce](float t) { return PunchShape(t, swings, bounce); });
    core->SetEase(Ease::Linear);
    return Add(std::move(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay, and with an empty Access no value is
    // written. A delay of 0 completes on the first Advance.
    auto core = std::make_shared<TweenCore>(nullptr, delay, TweenCore::Access{});
    core->SetIgnoreTimeScale(ignoreTimeScale);
    core->SetOnComplete(std::move(callback));
    return Add(std::move(core));
}

int Tweens::Kill(const Object* target, bool complete) {
    return Engine::Current().Get<TweenManager>().Kill(target, complete);
}

int Tweens::KillAll(bool complete) { return Engine::Current().Get<TweenManager>().KillAll(complete); }

}  // namespace hueleaf
