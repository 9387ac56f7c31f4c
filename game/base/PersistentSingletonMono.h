#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hueleaf {

// Base of the long-lived managers of the outside services (analytics, service start-up): the
// first one created takes the place for the whole run and keeps its object across scene loads;
// a later one removes its own object and does nothing else.
template <class T>
class PersistentSingletonMono : public Component {
public:
    [[nodiscard]] static T* Instance() { return instance.Get(); }

protected:
    // For the derived creation step, first: true when this object took the place, false when it
    // is a duplicate that is being removed.
    bool TakePlace() {
        if (instance && instance.Get() != this) {
            Object::Destroy(GetGameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
        return true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace hueleaf
