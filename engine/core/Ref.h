#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace hueleaf {

// A weak, liveness-checked reference to an object of the tree. Tests as none once the object is
// destroyed. Copies made while a template is being instantiated are remapped to the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _token(object ? ToObject(object)->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _token(other.Token()) {}

    Ref(const Ref& other) : _token(CloneContext::Remap(other._token)) {}
    Ref& operator=(const Ref& other) {
        _token = other._token;
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    [[nodiscard]] T* Get() const {
        if (!_token || !_token->alive || !_token->object) return nullptr;
        // Every way of making a Ref<T> starts from a T (or a copy of one), so the object is a T:
        // Get runs in per-frame paths and needs no type check.
        return static_cast<T*>(_token->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return _token; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const Object* ToObject(const T* object) { return static_cast<const Object*>(object); }
    std::shared_ptr<LifeToken> _token;
};

}  // namespace hueleaf
