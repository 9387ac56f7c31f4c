#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace hueleaf {

// A reference to a scene object that an ad service's own thread may carry and copy (inside the
// handlers it raises) and hand back to the main thread. Unlike Ref, copying it reads no state of
// the object tree; only Get, on the main thread, asks whether the object is still alive.
template <class T>
class CrossThreadRef {
public:
    // Main thread.
    explicit CrossThreadRef(T* object) : _object(object), _token(object ? object->Token() : nullptr) {}

    // Main thread: the object, or none once it has been destroyed.
    [[nodiscard]] T* Get() const { return _token && _token->alive && _token->object ? _object : nullptr; }

private:
    T* _object;
    std::shared_ptr<const LifeToken> _token;
};

}  // namespace hueleaf
