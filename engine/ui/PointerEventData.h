#pragma once

#include "engine/core/Math.h"

namespace hueleaf {

class GameObject;

// What a handler learns about the pointer an event is about. Mouse is pointer 0, touch fingers
// 1 to n. Positions are screen pixels (origin lower left, y up).
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position{};
    Vector2 PressPosition{};
    // Movement since the previous event of this pointer.
    Vector2 Delta{};
    // Wheel movement (scroll events): y > 0 is the wheel turned away from the user.
    Vector2 ScrollDelta{};
    // Ctrl was held (scroll events).
    bool Ctrl = false;
    bool Dragging = false;
    // The object the topmost hit graphic sits on, or none.
    GameObject* Hit = nullptr;
};

}  // namespace hueleaf
