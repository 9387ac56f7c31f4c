#pragma once
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace hueleaf {

class Component;
class GameObject;

// Turns raw pointer input into UI events. The platform layer (or the script driver) queues input
// at any time; it is dispatched in the frame's input phase, in arrival order. Each pointer is
// followed on its own: mouse is pointer 0, touch fingers 1 to n.
//
// Events go to the first active, enabled component up the hierarchy from the topmost hit graphic
// that handles them; a handler under a fade group that is not interactable receives nothing (the
// event stops there, it does not pass to parents). A click needs press and release over the same
// click handler with no drag or pinch in between. A pointer that moves past the drag threshold
// starts a drag on the drag handler found at the press, and its press no longer clicks. Two
// pointers pressed on the same pinch handler become a pinch: both presses and drags are cancelled
// and the handler receives zoom steps until one of them is released.
class EventSystem final : public EngineSystem {
public:
    // The event system of the current engine (created on first use).
    [[nodiscard]] static EventSystem& Current();

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    // Wheel steps: y > 0 is away from the user; `ctrl` turns the wheel into zoom.
    void Wheel(Vector2 delta, Vector2 screenPosition, bool ctrl);
    // A trackpad zoom gesture by `factor` about a point.
    void Zoom(float factor, Vector2 screenPosition);

    // Dispatches the queued input now (the frame loop does this in its input phase).
    void ProcessQueue();
    void Tick(FramePhase phase) override;
    void Shutdown() override;

    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // Movement, in reference pixels, after which a press becomes a drag (scaled to the screen).
    [[nodiscard]] float DragThresholdReference() const { return _dragThresholdReference; }
    void SetDragThresholdReference(float pixels) { _dragThresholdReference = pixels; }
    [[nodiscard]] float DragThresholdPixels() const;

    [[nodiscard]] bool IsPointerDown(int pointerId) const { return _pointers.count(pointerId) != 0; }
    // Where the last pointer event happened (the last touch), if any came yet.
    [[nodiscard]] std::optional<Vector2> LastPointerPosition() const { return _lastPosition; }

private:
    struct Down { int pointerId; Vector2 position; };
    struct Move { int pointerId; Vector2 position; };
    struct Up { int pointerId; Vector2 position; };
    struct WheelInput { Vector2 delta; Vector2 position; bool ctrl; };
    struct ZoomInput { float factor; Vector2 position; };
    using Input = std::variant<Down, Move, Up, WheelInput, ZoomInput>;

    struct PointerState {
        Vector2 pressPosition{};
        Vector2 position{};
        Ref<Component> press;   // receives down and up
        Ref<Component> click;   // receives the click
        Ref<Component> drag;    // receives begin, drag and end
        Ref<Component> pinch;   // joins a pinch with another pointer
        bool eligibleForClick = true;
        bool dragging = false;
        // Part of a pinch (or left over from one): no click, no drag until released.
        bool pinching = false;
    };
    struct Pinch {
        int first = -1;
        int second = -1;
        Ref<Component> target;
        float spread = 0.0f;  // distance between the fingers at the last step
        Vector2 center{};
    };

    void Handle(const Down& input);
    void Handle(const Move& input);
    void Handle(const Up& input);
    void Handle(const WheelInput& input);
    void Handle(const ZoomInput& input);

    [[nodiscard]] GameObject* TopHit(Vector2 screenPoint) const;
    void TryStartPinch(int pointerId);
    void UpdatePinch();
    void EndPinch();
    // Ends a pointer's press and drag without a click (a pinch took it over).
    void CancelPress(int pointerId, PointerState& state);
    void BeginDrag(int pointerId, PointerState& state);
    [[nodiscard]] PointerEventData MakeData(int pointerId, const PointerState& state, Vector2 delta) const;

    std::vector<Input> _queue;
    std::map<int, PointerState> _pointers;
    std::optional<Pinch> _pinch;
    std::optional<Vector2> _lastPosition;
    float _dragThresholdReference = 10.0f;
};

}  // namespace hueleaf
