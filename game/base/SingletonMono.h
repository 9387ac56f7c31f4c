#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/ObjectFinder.h"
#include "game/base/TypeKey.h"

namespace hueleaf {

// Base of the scene-object managers reached through a find-or-create accessor. The cache is a
// weak reference: once the object dies with its scene, the next access finds the new scene's one.
// The base neither rejects a second instance nor keeps its object across scene loads.
template <class T>
class SingletonMono : public Component {
public:
    // The cached instance; else the first active T in the loaded scenes; else a new object
    // "[@T]" carrying a fresh T.
    static T* Instance() {
        if (T* cached = singleton.Get()) return cached;
        if (T* found = ObjectFinder::FindObjectOfType<T>()) {
            singleton = found;
            return found;
        }
        GameObject* object = GameObject::Create("[@" + TypeKey::SimpleNameOf<T>() + "]");
        singleton = object->AddComponent<T>();
        return singleton.Get();
    }
    // Whether the cached instance is set and alive. Never searches or creates. (Named apart from
    // Object::IsAlive, which every component already has for its own liveness.)
    [[nodiscard]] static bool IsInstanceAlive() { return singleton.Get() != nullptr; }

    // Layout code adds the manager through here: the object takes the class's simple name, as
    // every manager object of the scenes does.
    static T* AddTo(GameObject& object) {
        object.SetName(TypeKey::SimpleNameOf<T>());
        return object.AddComponent<T>();
    }

private:
    static inline Ref<T> singleton;
};

}  // namespace hueleaf
