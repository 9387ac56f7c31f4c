#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace hueleaf {

// The bits the UI components answer from Component::WalkKinds, and the look-up the per-frame
// canvas walk uses with them: a bit test per component instead of a dynamic_cast, and no list.
class UIKinds {
public:
    static constexpr std::uint32_t kGraphic = 1u << 0;
    static constexpr std::uint32_t kCanvas = 1u << 1;
    static constexpr std::uint32_t kCanvasGroup = 1u << 2;
    static constexpr std::uint32_t kMask = 1u << 3;
    static constexpr std::uint32_t kRectMask2D = 1u << 4;
    static constexpr std::uint32_t kScrollRect = 1u << 5;
    static constexpr std::uint32_t kUIParticle = 1u << 6;

    UIKinds() = delete;

    // Calls `visit` with each live component of the object that answers `kind`, as a T* (T is the
    // class that answers the bit, const or not), in the object's component order.
    template <class T, class Visit>
    static void ForEach(const GameObject& object, std::uint32_t kind, Visit&& visit) {
        for (const auto& component : object.Components())
            if ((component->WalkKinds() & kind) != 0 && component->IsAlive()) visit(static_cast<T*>(component.get()));
    }
    // The first live component of the object that answers `kind`, or none.
    template <class T>
    [[nodiscard]] static T* First(const GameObject& object, std::uint32_t kind) {
        for (const auto& component : object.Components())
            if ((component->WalkKinds() & kind) != 0 && component->IsAlive()) return static_cast<T*>(component.get());
        return nullptr;
    }
};

}  // namespace hueleaf
