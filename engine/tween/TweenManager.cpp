/*
 * Holds the shared cores of the tweens and steps them once per Tweens phase, each on scaled or
 * real time as it asks. The kill methods only mark cores inactive; Tick drops those from the list
 * after its loop, so indices stay steady while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace hueleaf {

void TweenManager::Tick(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const Engine& engine = Engine::Current();
    // Index loop over the tweens that existed when the phase began: callbacks may add tweens.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate _tweens and
        // leave a reference into it dangling.
        std::shared_ptr<TweenCore> tween = _tweens[i];
        if (tween->CreatedFrame() >= engine.frameCount) continue;
        tween->Advance(tween->IgnoresTimeScale() ? engine.unscaledDeltaTime : engine.deltaTime);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& t) { return !t->IsActive(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { _tweens.push_back(std::move(tween)); }

// A null target matches nothing, since BelongsTo answers false for it; KillAll does reach tweens
// without a target.
int TweenManager::Kill(const Object* target, bool complete) {
    return KillMatching([target](const TweenCore& t) { return t.BelongsTo(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int killed = 0;
    // Copy: completing a tween runs callbacks that may add or kill tweens.
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        // Activity is checked at each tween's turn, as an earlier completion callback may have
        // ended it; such a tween is not counted.
        if (!tween->IsActive() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const auto& t) { return t->IsActive(); }));
}

}  // namespace hueleaf
