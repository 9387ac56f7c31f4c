#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/TypeKey.h"

namespace hueleaf {

// Base of the managers that live for the whole run (advertising, analytics, service start-up):
// the first one created takes the place and keeps its object across scene loads; a later
// duplicate removes its own object and does nothing else.
template <class T>
class PersistentSingletonMono : public Component {
public:
    // The registered manager, or none.
    [[nodiscard]] static T* Instance() { return instance.Get(); }

    // Layout code adds the manager through here so the object carries the class's simple name.
    static T* AddTo(GameObject& object) {
        object.SetName(TypeKey::SimpleNameOf<T>());
        return object.AddComponent<T>();
    }

protected:
    // For the derived creation step, first: true when this object took the place, false when it
    // is a duplicate whose object is already being removed.
    bool TakePlace() {
        if (T* live = instance.Get(); live != nullptr && live != this) {
            Object::Destroy(GetGameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
        return true;
    }
    [[nodiscard]] bool IsInstance() const { return instance.Get() == this; }

private:
    static inline Ref<T> instance;
};

}  // namespace hueleaf
