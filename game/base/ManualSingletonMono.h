#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/TypeKey.h"

namespace hueleaf {

// Base of components that register themselves as the one instance when they are created and
// leave when destroyed. Nothing is searched or created on access; a second object created while
// one is registered is left alone (neither registered nor destroyed).
// Derived classes that override Awake or OnDestroy call these first.
template <class T>
class ManualSingletonMono : public Component {
public:
    // The registered instance, or none.
    [[nodiscard]] static T* Instance() { return registered.Get(); }

    // Layout code adds the component through here so the object carries the class's simple name.
    static T* AddTo(GameObject& object) {
        object.SetName(TypeKey::SimpleNameOf<T>());
        return object.AddComponent<T>();
    }

protected:
    // Creation: the first T alive takes the place.
    void Awake() override {
        if (registered.Get() == nullptr) registered = static_cast<T*>(this);
    }
    // Destruction: the registered one gives it up (a stale reference would read as none anyway;
    // clearing keeps the rule explicit).
    void OnDestroy() override {
        if (registered.Get() == this) registered = nullptr;
    }

private:
    static inline Ref<T> registered;
};

}  // namespace hueleaf
