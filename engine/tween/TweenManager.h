#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hueleaf {

class Object;
class TweenCore;

// Advances every tween in the Tweens phase; reach it with Engine::Current().Get<TweenManager>()
// (the Tweens facade does). A tween made during a frame first moves in the next one.
class TweenManager final : public EngineSystem {
public:
    void Tick(FramePhase phase) override;
    void Shutdown() override { _tweens.clear(); }

    void Add(std::shared_ptr<TweenCore> tween);
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    // Tweens not yet completed or killed.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    int KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete);

    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

}  // namespace hueleaf
