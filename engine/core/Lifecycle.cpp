/*
 * Runs the Awake, OnEnable, OnDisable and OnDestroy hooks as objects enter, leave or are torn
 * down. Per-component flags make each step idempotent: _awoken admits Awake once, and
 * _enableCalled pairs each OnEnable with one OnDisable. Hooks may change the tree, so liveness and
 * activity are checked again after them.
 */
#include "engine/core/Lifecycle.h"

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"

namespace hueleaf {

void Lifecycle::Enter(Component& component) {
    GameObject* owner = component.GetGameObject();
    if (owner == nullptr || !owner->IsRunning() || !owner->ActiveInHierarchy()) return;
    EnterActive(component, *owner);
}

// A disabled component on an active object still gets Awake; only OnEnable waits for _enabled.
// Both flags are set before their hook runs, so a hook that re-enters here does not trigger itself
// again.
void Lifecycle::EnterActive(Component& component, GameObject& owner) {
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
        if (!component.IsAlive() || !owner.ActiveInHierarchy()) return;
    }
    if (component._enabled && !component._enableCalled) {
        component._enableCalled = true;
        component.OnEnable();
        if (!component._started && component.IsAlive()) Engine::Current().QueueStart(component);
    }
    // OnEnable may have disabled or destroyed the component; Leave then cleared _enableCalled, and
    // it must not be registered.
    if (component.IsAlive() && component._enableCalled) Engine::Current().Register(component);
}

void Lifecycle::Leave(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    component.OnDisable();
    if (Engine::HasCurrent()) Engine::Current().NotifyLeave(component);
}

void Lifecycle::Activate(GameObject& object) {
    // A hook may deactivate or destroy what is being walked: asked again only once the trees
    // changed, so opening a list of thousands of cells does not climb to the root for each one.
    std::uint64_t checkedAt = 0;
    // While the tree version stays at, say, 7, one full check serves the remaining components and
    // children; a hook that raises it to 8 forces a new one.
    const auto stillActive = [&] {
        if (TreeVersion::Current() == checkedAt) return true;
        checkedAt = TreeVersion::Current();
        return object.IsAlive() && object.IsRunning() && object.ActiveInHierarchy();
    };
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (!stillActive()) return;
        EnterActive(*object._components[i], object);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        if (!stillActive()) return;
        GameObject& child = *object._children[i];
        if (child.ActiveSelf()) Activate(child);
    }
}

void Lifecycle::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) Leave(*object._components[i]);
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        GameObject& child = *object._children[i];
        if (child.ActiveSelf()) Deactivate(child);
    }
}

void Lifecycle::Teardown(Component& component) {
    if (!component.IsAlive()) return;
    Leave(component);
    if (component._awoken) component.OnDestroy();
    component.MarkDead();
}

// The whole subtree gets OnDisable before any OnDestroy, and children are destroyed before the
// object's own components. Recursive calls may reach Deactivate again, which does nothing because
// Leave returns once _enableCalled is cleared.
void Lifecycle::Teardown(GameObject& object) {
    if (!object.IsAlive()) return;
    if (object.IsRunning() && object.ActiveInHierarchy()) Deactivate(object);
    for (std::size_t i = 0; i < object._children.size(); ++i) Teardown(*object._children[i]);
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (!component.IsAlive()) continue;
        if (component._awoken) component.OnDestroy();
        // Marked dead only after OnDestroy, so Refs to the component still resolve inside its own
        // hook.
        component.MarkDead();
    }
    object.MarkDead();
}

}  // namespace hueleaf
