/*
 * Ties a component's enabled flag and its destruction to the life-cycle hooks, with the owning
 * object deciding whether those hooks may run.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TreeVersion.h"

namespace hueleaf {

// A copy starts a fresh life: it belongs to no object until Instantiate attaches it.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

RectTransform* Component::GetRectTransform() const {
    return _gameObject ? _gameObject->GetRectTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    TreeVersion::Changed();
    // A component that is unattached, hidden or outside a running scene only stores the flag.
    if (_gameObject == nullptr || !_gameObject->IsRunning() || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        Lifecycle::Enter(*this);
    else
        Lifecycle::Leave(*this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && _enabled && _gameObject && _gameObject->IsRunning() && _gameObject->ActiveInHierarchy();
}

void Component::DescribeState(StateWriter& /*writer*/) const {}

// An attached component is destroyed through the object that owns it; an unattached one is only
// torn down and stays with its holder.
void Component::DestroyNow() {
    if (_gameObject != nullptr)
        _gameObject->DestroyComponent(this);
    else
        Lifecycle::Teardown(*this);
}

}  // namespace hueleaf
