#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hueleaf {

class Component;
struct LifeToken;

// Delayed calls of a component's method by name, fired in the DelayedCalls phase once the delay
// has passed in scaled time (counted from the frame after the call). A call whose component was
// destroyed in the meantime is dropped; disabling or deactivating the component does not stop it.
// Reach it with Engine::Current().Get<Invoker>().
class Invoker final : public EngineSystem {
public:
    void Invoke(const Component& component, std::string methodName, float delaySeconds, std::function<void()> method);
    // Drops the pending calls of that method of `component`.
    void CancelInvoke(const Component& component, const std::string& methodName);
    [[nodiscard]] bool IsInvoking(const Component& component, const std::string& methodName) const;

    void Tick(FramePhase phase) override;
    void Shutdown() override { _calls.clear(); }

private:
    struct Call {
        std::shared_ptr<LifeToken> owner;
        std::string methodName;
        double delay;
        double elapsed;
        long frame;
        std::function<void()> method;
        bool done;  // fired, cancelled or dropped
    };
    [[nodiscard]] static bool Matches(const Call& call, const Component& component, const std::string& methodName);

    std::vector<Call> _calls;
};

}  // namespace hueleaf
