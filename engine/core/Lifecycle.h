#pragma once

namespace hueleaf {

class GameObject;
class Component;

// The activation rules of the object tree, in one place. Enter runs top-down, parent before
// children; within an object components run in the order they were added.
class Lifecycle {
public:
    // `object` just became active in the hierarchy of a running scene.
    static void Activate(GameObject& object);
    // `object` is about to stop being active in the hierarchy.
    static void Deactivate(GameObject& object);
    // A component was added to, or enabled on, an object that is active and running.
    static void Enter(Component& component);
    // A component is being disabled or removed while active.
    static void Leave(Component& component);
    // Tear-down of a subtree: disable and destroy callbacks, then every token is marked dead.
    static void Teardown(GameObject& object);
    static void Teardown(Component& component);

private:
    // Enter for a component of an object known to be active and running.
    static void EnterActive(Component& component, GameObject& owner);
};

}  // namespace hueleaf
