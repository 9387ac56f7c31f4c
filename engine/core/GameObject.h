#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hueleaf {

class Scene;
class RectTransform;

// A node of the object tree: a name, a RectTransform (always its first component), further
// components and ordered children. Roots are owned by their scene, children by their parent;
// templates are trees owned by whoever made them and belong to no scene.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new active object under `parent`, or a root of the scene being built / the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new object tree outside every scene; it runs no life-cycle hooks until instantiated.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsAlive()) return typed;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsAlive()) found.push_back(typed);
        return found;
    }
    // Depth-first, this object first; inactive objects only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    [[nodiscard]] RectTransform* GetRectTransform() const { return _rect; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] GameObject* GetParent() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject* GetChild(std::size_t index) const { return _children.at(index).get(); }
    // First direct child with that name, or none.
    [[nodiscard]] GameObject* FindChild(const std::string& name) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves this object under `parent` (none: a root of its scene). With `worldPositionStays` the
    // world position and scale are kept by adjusting the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // Moves whenever the direct children change: added, removed, reordered, (de)activated, or one
    // resized. A layout group re-checks its cells only when it moved.
    [[nodiscard]] std::uint64_t ChildrenVersion() const { return _childrenVersion; }
    void ChildrenChanged() { ++_childrenVersion; }

    [[nodiscard]] Scene* GetScene() const { return _scene; }
    // Whether the life-cycle hooks run for this object (it sits in a running scene).
    [[nodiscard]] bool IsRunning() const;
    // Path of names from the scene root, joined by '/'.
    [[nodiscard]] std::string Path() const;

protected:
    void DestroyNow() override;

private:
    struct ShallowCopyTag {};
    // Name, active flag and the pre-mapped token of `source`; no components, no children.
    GameObject(const GameObject& source, ShallowCopyTag) : Object(source), _activeSelf(source._activeSelf) {}

    friend class Scene;
    friend class Lifecycle;
    friend class Instantiator;
    friend class Component;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* scene);
    void DestroyComponent(Component* component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* own : GetComponents<T>()) found.push_back(own);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    // Called for every change to where this object sits or whether it shows.
    void PlaceChanged();

    bool _activeSelf = true;
    std::uint64_t _childrenVersion = 0;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    RectTransform* _rect = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace hueleaf
