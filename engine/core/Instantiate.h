#pragma once
#include <memory>

#include "engine/core/GameObject.h"

namespace hueleaf {

// Copies object trees. Every component keeps its field values; references that point inside the
// copied tree are remapped to the copy, others are kept. Shared immutable data (sprite pixels)
// is shared by value semantics of the fields that hold it.
class Instantiator {
public:
    // A copy of `source` under `parent` (none: a root of the scene being built or the active
    // scene), placed at the source's local position in the parent's space.
    static GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
    // A copy outside every scene (for building templates from templates).
    static std::unique_ptr<GameObject> CloneTemplate(const GameObject& source);

private:
    static std::unique_ptr<GameObject> CopyTree(const GameObject& source);
    static std::unique_ptr<GameObject> CopyNode(const GameObject& source);
};

inline GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr) {
    return Instantiator::Instantiate(source, parent);
}

// Copies the object a component sits on and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
    const GameObject* owner = component.GetGameObject();
    const auto& components = owner->Components();
    std::size_t index = 0;
    while (components[index].get() != &component) ++index;
    GameObject* copy = Instantiator::Instantiate(*owner, parent);
    return dynamic_cast<T*>(copy->Components()[index].get());
}

}  // namespace hueleaf
