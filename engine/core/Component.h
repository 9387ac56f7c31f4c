#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameObject;
class RectTransform;

// Every component class puts this in its body: it gives the copy used by Instantiate and the class
// name used by screens' keys, the dump and look-ups by type name.
#define HUELEAF_COMPONENT(Type)                                                       \
public:                                                                              \
    [[nodiscard]] std::unique_ptr<::hueleaf::Component> Clone() const override {     \
        return std::make_unique<Type>(*this);                                        \
    }                                                                                \
    [[nodiscard]] const char* TypeName() const override { return #Type; }

// A piece of behaviour or state attached to a GameObject. The life-cycle hooks run in the order
// the frame loop documents; none of them may destroy the engine or block.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
    [[nodiscard]] virtual const char* TypeName() const = 0;

    [[nodiscard]] GameObject* GetGameObject() const { return _gameObject; }
    [[nodiscard]] RectTransform* GetRectTransform() const;
    // Enabled flag of this component; hooks run only while it and its object are active.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy of a running scene.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Whether Update and LateUpdate do anything. Passive components (layout rectangles, images,
    // labels) answer false and stay out of the per-frame walk, which keeps idle frames cheap.
    [[nodiscard]] virtual bool UsesFrameCallbacks() const { return true; }
    // Bits naming what a per-frame walk of a floor above looks for in this component (the floor
    // defines its bits), so the walk finds its components without a dynamic_cast. 0: none.
    [[nodiscard]] virtual std::uint32_t WalkKinds() const { return 0; }

    // Adds this component's state to the script driver's dump (type name is added by the caller).
    virtual void DescribeState(class StateWriter& writer) const;

protected:
    // Once, the first time the object is active in a running scene (or at once when added to one).
    virtual void Awake() {}
    // Each time the component becomes active and enabled. Shared listeners join here.
    virtual void OnEnable() {}
    // Before the first Update after the component became active and enabled.
    virtual void Start() {}
    // Every frame while active and enabled, after input and Start.
    virtual void Update() {}
    // Every frame after tasks, tweens and delayed calls have run.
    virtual void LateUpdate() {}
    // Each time the component stops being active and enabled. Shared listeners leave here.
    virtual void OnDisable() {}
    // Once, when the component or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    // The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application is about to end (its window closed, or it was asked to stop), while every
    // object is still alive.
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;
    friend class Instantiator;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _registered = false;
};

}  // namespace hueleaf
