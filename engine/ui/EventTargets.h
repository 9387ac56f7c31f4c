#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hueleaf {

// Finds who handles an event: the first active, enabled component implementing the handler
// interface, on the hit object or the nearest ancestor that has one.
class EventTargets {
public:
    template <class Handler>
    [[nodiscard]] static Component* Find(GameObject* from) {
        for (GameObject* object = from; object != nullptr; object = object->GetParent())
            for (const auto& component : object->Components())
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr)
                    return component.get();
        return nullptr;
    }

    // The handler interface of a target still able to receive: alive, active and enabled, and not
    // under a fade group that blocks interaction. None otherwise.
    template <class Handler>
    [[nodiscard]] static Handler* Receiver(Component* target) {
        if (target == nullptr || !target->IsActiveAndEnabled() || !AllowsInput(*target)) return nullptr;
        return dynamic_cast<Handler*>(target);
    }

private:
    [[nodiscard]] static bool AllowsInput(const Component& target);
};

}  // namespace hueleaf
