/*
 * Keeps the object tree, its ownership and the life-cycle hooks in step. An object in a scene is
 * held by one list, its parent's children or its scene's roots, and moving it means taking the
 * owning pointer out of one list and putting it into another. Each change of place also raises the
 * version counters and, where the object's effective active state changes in a running scene,
 * calls Lifecycle. Destruction runs the teardown first, then passes ownership to the engine, which
 * frees the memory later.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeVersion.h"

namespace hueleaf {

// The RectTransform goes straight into the list instead of through Attach, as no scene is set yet
// and no hook could run. `_rect` stays valid because DestroyComponent refuses to remove it.
GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto rect = std::make_unique<RectTransform>();
    _rect = rect.get();
    rect->_gameObject = this;
    _components.push_back(std::move(rect));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(object));
    } else {
        Scene* scene = Engine::Current().Scenes().SceneForNewObjects();
        if (scene == nullptr) throw std::logic_error("GameObject::Create: no scene to hold a root object");
        // The scene is set and the root stored before Activate, so hooks find the object in its
        // final place. A new object has its active flag set and no parent, so only the scene's
        // state needs checking.
        raw->SetSceneRecursive(scene);
        scene->_roots.push_back(std::move(object));
        TreeVersion::Changed();
        if (raw->IsRunning()) Lifecycle::Activate(*raw);
    }
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

bool GameObject::IsRunning() const { return _scene != nullptr && _scene->IsRunning(); }

// Raises the version of the parent held at the time of the call, so a move calls it twice: before
// leaving the old parent and after joining the new one.
void GameObject::PlaceChanged() {
    TreeVersion::Changed();
    if (_parent != nullptr) _parent->ChildrenChanged();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    PlaceChanged();
    // Under an inactive parent this is false whatever the object's own flag says, so only the flag
    // changes and no hook runs.
    const bool wasActive = ActiveInHierarchy();
    if (!active && wasActive && IsRunning()) {
        // Disable hooks see the object still active, as they would on a phone.
        Lifecycle::Deactivate(*this);
        _activeSelf = false;
        return;
    }
    // When activating, the flag is set before the hooks, so they see the object as active.
    _activeSelf = active;
    if (active && !wasActive && ActiveInHierarchy() && IsRunning()) Lifecycle::Activate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Enter, so the hooks can already reach their object.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    TreeVersion::Changed();
    if (IsRunning() && ActiveInHierarchy()) Lifecycle::Enter(*raw);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : _children)
        if (child->IsAlive() && child->GetName() == name) return child.get();
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    // With neither parent nor scene, the object's own children stand in as the list; it is not
    // among them, so the result is 0.
    const auto& siblings = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, limited to the list. In A, B, C, D, moving B to 2 first leaves
// A, C, D and then gives A, C, B, D. Needs a parent or a scene.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == current) return;
    PlaceChanged();
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}


// The caller receives sole ownership, and dropping the result frees the object. `_scene` is left
// as it was; `_parent` is cleared only after the old parent's version has been raised.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    PlaceChanged();
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->_parent = this;
    raw->SetSceneRecursive(_scene);
    // A negative index, such as the default -1, or one past the end appends.
    if (index < 0 || index > static_cast<int>(_children.size()))
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
    raw->PlaceChanged();
    if (raw->IsRunning() && raw->ActiveInHierarchy()) Lifecycle::Activate(*raw);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A template root is owned by its maker and sits in no list, so there is no owning pointer to
    // take out.
    if (_parent == nullptr && _scene == nullptr)
        throw std::logic_error("GameObject::SetParent: a template root cannot be moved; instantiate it");
    // World values and the active state are read before detaching, since they depend on the old
    // ancestors.
    const Vector3 worldPosition = _rect->Position();
    const Vector3 worldScale = _rect->LossyScale();
    const float worldRotation = _rect->Rotation();
    const bool wasActive = ActiveInHierarchy() && IsRunning();
    Scene* scene = _scene;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(parent->_scene);
    } else {
        scene->_roots.push_back(std::move(self));
    }
    PlaceChanged();
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->_rect->LossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. On an axis
        // where the parent's scale is 0, the world scale is used as it is.
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        _rect->SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                              safeDivide(worldScale.z, parentScale.z)});
        _rect->SetRotation(worldRotation);
        _rect->SetPosition(worldPosition);
    }
    // Moving between two active places in running scenes calls neither hook path. Unlike in
    // SetActive, Deactivate here runs with the object already in its new place.
    const bool isActive = ActiveInHierarchy() && IsRunning();
    if (wasActive && !isActive) Lifecycle::Deactivate(*this);
    if (!wasActive && isActive) Lifecycle::Activate(*this);
}

// Builds the path from the root down by recursion: C under B under the root A gives "A/B/C".
std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + GetName() : GetName();
}

void GameObject::DestroyComponent(Component* component) {
    if (component == _rect) throw std::logic_error("GameObject: the RectTransform cannot be removed");
    Lifecycle::Teardown(*component);
    TreeVersion::Changed();
    // Looked up after the teardown, because hooks may have changed the list; a component already
    // gone from it needs nothing more.
    auto found = std::find_if(_components.begin(), _components.end(),
                              [component](const auto& c) { return c.get() == component; });
    if (found == _components.end()) return;
    Engine::Current().Reclaim(std::move(*found));
    _components.erase(found);
}

// Teardown comes before detaching, so its hooks still find the parent and scene. The children stay
// owned by this object and go to Reclaim with it.
void GameObject::DestroyNow() {
    Lifecycle::Teardown(*this);
    if (_parent == nullptr && _scene == nullptr) return;  // a template: its owner frees it
    Engine::Current().Reclaim(DetachFromOwner());
}

}  // namespace hueleaf
