#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace hueleaf {

// The tweening facade. Tweens advance in the Tweens phase of the frame, from the frame after the
// one they were made in, on scaled time unless set to real time. A tween belongs to its target
// object: it stops silently when that object is destroyed, and Kill(target) stops it.
class Tweens {
public:
    // Tweens the value behind `getter`/`setter` to `end` over `duration` seconds. The start value
    // is read when the tween starts (after its delay). T comes from `end` and must be float, int,
    // Vector2, Vector3 or Color: pass 1.0f, not 1, for a float. An int tween calls `setter` with
    // the rounded value at every step (the per-step callback of a counter).
    template <Tweenable T>
    static Tween To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto start = std::make_shared<T>();
        TweenCore::Access access{
            [start, getter] { *start = getter(); },
            [start, setter, end](float p) { setter(TweenValue<T>::At(*start, end, p)); },
        };
        return Add(std::make_shared<TweenCore>(target, duration, std::move(access)));
    }

    // Local scale, uniform or per axis.
    static Tween DOScale(RectTransform* rect, float end, float duration);
    static Tween DOScale(RectTransform* rect, Vector3 end, float duration);
    static Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
    // World position (screen pixels), or its y alone.
    static Tween DOMoveY(RectTransform* rect, float end, float duration);
    // Degrees about the screen normal, local or world. The angle is not wrapped, so incremental
    // loops keep adding: an endless spinner is DOLocalRotate(rect, 180, 2) with endless
    // incremental loops and a linear ease.
    static Tween DOLocalRotate(RectTransform* rect, float end, float duration);
    static Tween DORotate(RectTransform* rect, float end, float duration);
    // Swings the local scale around its start value by up to `punch`, `vibrato` swings over
    // `duration`, the swings back reaching `elasticity` (0..1) of the swings out, shrinking to rest
    // exactly at the start value. Linear ease unless set otherwise.
    static Tween DOPunchScale(RectTransform* rect, Vector3 punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);

    // Calls `callback` once after `delay` seconds (real time unless `ignoreTimeScale` is false).
    // It is a tween of no target: KillAll drops it.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Stops every tween of `target` where it stands (with `complete`: at its end, completing it).
    // Returns how many were stopped.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

private:
    static Tween Add(std::shared_ptr<TweenCore> core);
};

}  // namespace hueleaf
