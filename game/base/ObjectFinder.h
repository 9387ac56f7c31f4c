#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hueleaf {

// Searches every loaded scene (the active one, then the objects that survive scene loads) for
// active objects. Used where the game finds a manager it does not hold a field for.
class ObjectFinder {
public:
    // The first component of type T on an active object, depth first, or none.
    template <class T>
    [[nodiscard]] static T* FindObjectOfType() {
        if (!Engine::HasCurrent()) return nullptr;
        SceneManager& scenes = Engine::Current().Scenes();
        for (Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
            if (scene == nullptr) continue;
            for (const auto& root : scene->Roots())
                if (auto* found = root->GetComponentInChildren<T>(false)) return found;
        }
        return nullptr;
    }
};

}  // namespace hueleaf
