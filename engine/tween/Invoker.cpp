#include "engine/tween/Invoker.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace hueleaf {

namespace {
// Sums of frame steps land a hair short of round delays; this close counts as due.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

void Invoker::Invoke(const Component& component, std::string methodName, float delaySeconds,
                     std::function<void()> method) {
    _calls.push_back({component.Token(), std::move(methodName), delaySeconds, 0.0, Engine::Current().frameCount,
                      std::move(method), false});
}

bool Invoker::Matches(const Call& call, const Component& component, const std::string& methodName) {
    return !call.done && call.owner == component.Token() && call.methodName == methodName;
}

void Invoker::CancelInvoke(const Component& component, const std::string& methodName) {
    for (Call& call : _calls)
        if (Matches(call, component, methodName)) call.done = true;
}

bool Invoker::IsInvoking(const Component& component, const std::string& methodName) const {
    for (const Call& call : _calls)
        if (Matches(call, component, methodName) && call.owner->alive) return true;
    return false;
}

void Invoker::Tick(FramePhase phase) {
    if (phase != FramePhase::DelayedCalls) return;
    const Engine& engine = Engine::Current();
    // Index loop over the calls made before this phase: a call may invoke or cancel others.
    const std::size_t count = _calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_calls[i].done || _calls[i].frame >= engine.frameCount) continue;
        if (!_calls[i].owner->alive) {
            _calls[i].done = true;
            continue;
        }
        _calls[i].elapsed += engine.deltaTime;
        if (_calls[i].elapsed + kTimeTolerance < _calls[i].delay) continue;
        _calls[i].done = true;
        // Move out first: the call may push onto _calls and move the vector.
        std::function<void()> method = std::move(_calls[i].method);
        method();
    }
    std::erase_if(_calls, [](const Call& call) { return call.done; });
}

}  // namespace hueleaf
