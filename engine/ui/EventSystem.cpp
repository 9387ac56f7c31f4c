/*
 * Queues raw input and, in the input phase, replays it in order through one Handle overload per
 * input kind. A press looks up its down, click, drag and pinch handlers once and stores them in
 * the pointer's entry in _pointers; later moves and the release go to those stored handlers,
 * whatever lies under the pointer by then. _pinch names two entries of that map, so it is dropped
 * as soon as either finger is released. Each event call first passes through
 * EventTargets::Receiver, so a handler disabled since the press gets nothing.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTargets.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPinchHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycaster.h"

namespace hueleaf {

namespace {
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Vector2 Midpoint(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }
}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().Get<EventSystem>(); }

void EventSystem::PointerDown(int pointerId, Vector2 screenPosition) { _queue.emplace_back(Down{pointerId, screenPosition}); }
void EventSystem::PointerMove(int pointerId, Vector2 screenPosition) { _queue.emplace_back(Move{pointerId, screenPosition}); }
void EventSystem::PointerUp(int pointerId, Vector2 screenPosition) { _queue.emplace_back(Up{pointerId, screenPosition}); }
void EventSystem::Wheel(Vector2 delta, Vector2 screenPosition, bool ctrl) {
    _queue.emplace_back(WheelInput{delta, screenPosition, ctrl});
}
void EventSystem::Zoom(float factor, Vector2 screenPosition) { _queue.emplace_back(ZoomInput{factor, screenPosition}); }

void EventSystem::Tick(FramePhase phase) {
    if (phase == FramePhase::Input) ProcessQueue();
}

void EventSystem::ProcessQueue() {
    // Handlers may queue more input; that waits for the next frame.
    std::vector<Input> batch;
    // Swapping leaves _queue empty before the first handler runs, so input added by a handler
    // cannot invalidate the loop over batch.
    batch.swap(_queue);
    for (const Input& input : batch) std::visit([this](const auto& event) { Handle(event); }, input);
}

void EventSystem::Shutdown() {
    _queue.clear();
    _pointers.clear();
    _pinch.reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const { return UIRaycaster::RaycastAll(screenPoint); }

// With a reference threshold of 10 and a scale of 2, a drag needs 20 screen pixels.
float EventSystem::DragThresholdPixels() const { return _dragThresholdReference * Screen::ReferenceScale(); }

GameObject* EventSystem::TopHit(Vector2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Leaves Hit unset: the down and up handling fill it in, while drag and cancel events go out
// without it.
PointerEventData EventSystem::MakeData(int pointerId, const PointerState& state, Vector2 delta) const {
    PointerEventData data;
    data.PointerId = pointerId;
    data.Position = state.position;
    data.PressPosition = state.pressPosition;
    data.Delta = delta;
    data.Dragging = state.dragging;
    return data;
}

void EventSystem::Handle(const Down& input) {
    _lastPosition = input.position;
    // A press for a pointer still down means its release was lost: end it first.
    if (_pointers.count(input.pointerId) != 0) Handle(Up{input.pointerId, input.position});
    // A new entry starts eligible for a click. The reference stays valid while other pointers are
    // added, since std::map does not move its elements.
    PointerState& state = _pointers[input.pointerId];
    state.pressPosition = state.position = input.position;
    GameObject* hit = TopHit(input.position);
    state.press = EventTargets::Find<IPointerDownHandler>(hit);
    state.click = EventTargets::Find<IPointerClickHandler>(hit);
    state.drag = EventTargets::Find<IDragHandler>(hit);
    state.pinch = EventTargets::Find<IPinchHandler>(hit);
    if (auto* handler = EventTargets::Receiver<IPointerDownHandler>(state.press.Get())) {
        PointerEventData data = MakeData(input.pointerId, state, {});
        data.Hit = hit;
        handler->OnPointerDown(data);
    }
    // Comes after the down event, so a second finger's press handler gets a down and, if a pinch
    // starts, an up right after it.
    TryStartPinch(input.pointerId);
}

void EventSystem::Handle(const Move& input) {
    _lastPosition = input.position;
    auto found = _pointers.find(input.pointerId);
    if (found == _pointers.end()) return;  // hover: nothing to follow
    PointerState& state = found->second;
    // Taken before the position is overwritten: the step since the last move, not since the press.
    const Vector2 delta = input.position - state.position;
    state.position = input.position;
    if (state.pinching) {
        UpdatePinch();
        return;
    }
    if (!state.dragging) {
        auto* dragger = dynamic_cast<IDragHandler*>(state.drag.Get());
        if (dragger == nullptr) return;
        const bool far = Distance(state.position, state.pressPosition) >= DragThresholdPixels();
        // A handler that declines the threshold starts dragging on the first move, however short.
        if (!far && dragger->UseDragThreshold()) return;
        BeginDrag(input.pointerId, state);
    }
    // Also runs on the move that started the drag, right after OnBeginDrag. The delta is this move
    // alone: with a threshold of 20, moves of 15 and then 10 in one direction report 10 first, and
    // PressPosition is needed to get the whole 25.
    if (auto* handler = EventTargets::Receiver<IDragHandler>(state.drag.Get())) {
        PointerEventData data = MakeData(input.pointerId, state, delta);
        handler->OnDrag(data);
    }
}

void EventSystem::BeginDrag(int pointerId, PointerState& state) {
    state.dragging = true;
    state.eligibleForClick = false;
    // The press belongs to the drag now; a different press handler is told it is over.
    if (state.press.Get() != state.drag.Get()) {
        if (auto* handler = EventTargets::Receiver<IPointerUpHandler>(state.press.Get())) {
            PointerEventData data = MakeData(pointerId, state, {});
            handler->OnPointerUp(data);
        }
        // Cleared so that the release does not send a second up. When press and drag are the same
        // component it stays set, and that component gets its up at release, before OnEndDrag.
        state.press = nullptr;
    }
    if (auto* handler = EventTargets::Receiver<IBeginDragHandler>(state.drag.Get())) {
        PointerEventData data = MakeData(pointerId, state, {});
        handler->OnBeginDrag(data);
    }
}

void EventSystem::Handle(const Up& input) {
    _lastPosition = input.position;
    auto found = _pointers.find(input.pointerId);
    if (found == _pointers.end()) return;
    // Copied because the erase destroys the entry. With the entry gone first, IsPointerDown is
    // already false inside the handlers called below.
    PointerState state = found->second;
    _pointers.erase(found);
    state.position = input.position;
    if (_pinch && (_pinch->first == input.pointerId || _pinch->second == input.pointerId)) EndPinch();
    // CancelPress has already sent this pointer's up and end events.
    if (state.pinching) return;
    PointerEventData data = MakeData(input.pointerId, state, {});
    GameObject* hit = TopHit(input.position);
    data.Hit = hit;
    if (auto* handler = EventTargets::Receiver<IPointerUpHandler>(state.press.Get())) handler->OnPointerUp(data);
    // The click handler is looked up again from the release point, so pressing one child of a
    // button and releasing over another still clicks.
    if (state.eligibleForClick && state.click && EventTargets::Find<IPointerClickHandler>(hit) == state.click.Get())
        if (auto* handler = EventTargets::Receiver<IPointerClickHandler>(state.click.Get())) handler->OnPointerClick(data);
    if (state.dragging)
        if (auto* handler = EventTargets::Receiver<IEndDragHandler>(state.drag.Get())) handler->OnEndDrag(data);
}

void EventSystem::Handle(const WheelInput& input) {
    _lastPosition = input.position;
    GameObject* hit = TopHit(input.position);
    if (auto* handler = EventTargets::Receiver<IScrollHandler>(EventTargets::Find<IScrollHandler>(hit))) {
        PointerEventData data;
        data.Position = input.position;
        data.ScrollDelta = input.delta;
        data.Ctrl = input.ctrl;
        data.Hit = hit;
        handler->OnScroll(data);
    }
}

void EventSystem::Handle(const ZoomInput& input) {
    _lastPosition = input.position;
    if (auto* handler = EventTargets::Receiver<IPinchHandler>(EventTargets::Find<IPinchHandler>(TopHit(input.position)))) {
        PinchEventData data{input.position, input.factor, {}};
        handler->OnPinch(data);
    }
}

void EventSystem::TryStartPinch(int pointerId) {
    if (_pinch) return;
    PointerState& second = _pointers.at(pointerId);
    if (!second.pinch) return;
    // Ids are visited in ascending order and the first match wins.
    for (auto& [otherId, first] : _pointers) {
        // A finger left over from an earlier pinch may start a new one with a fresh finger.
        if (otherId == pointerId || first.pinch.Get() != second.pinch.Get()) continue;
        CancelPress(otherId, first);
        CancelPress(pointerId, second);
        _pinch = Pinch{otherId, pointerId, second.pinch, Distance(first.position, second.position),
                       Midpoint(first.position, second.position)};
        return;
    }
}

void EventSystem::CancelPress(int pointerId, PointerState& state) {
    // Built before the flags are reset, so Dragging still tells the handlers whether a drag was
    // under way.
    PointerEventData data = MakeData(pointerId, state, {});
    if (auto* handler = EventTargets::Receiver<IPointerUpHandler>(state.press.Get())) handler->OnPointerUp(data);
    if (state.dragging)
        if (auto* handler = EventTargets::Receiver<IEndDragHandler>(state.drag.Get())) handler->OnEndDrag(data);
    state.press = nullptr;
    state.click = nullptr;
    state.drag = nullptr;
    state.dragging = false;
    state.eligibleForClick = false;
    // The pinch handler is kept, which lets this finger join a later pinch.
    state.pinching = true;
}

void EventSystem::UpdatePinch() {
    if (!_pinch) return;
    const Vector2 a = _pointers.at(_pinch->first).position, b = _pointers.at(_pinch->second).position;
    const float spread = Distance(a, b);
    const Vector2 center = Midpoint(a, b);
    // Each step is relative to the last one: spreads of 100, 120 and 150 give factors of 1.2 and
    // 1.25, together 1.5. A zero spread gives 1 instead of a division by zero.
    PinchEventData data{center, _pinch->spread > 0.0f && spread > 0.0f ? spread / _pinch->spread : 1.0f,
                        center - _pinch->center};
    _pinch->spread = spread;
    _pinch->center = center;
    if (auto* handler = EventTargets::Receiver<IPinchHandler>(_pinch->target.Get())) handler->OnPinch(data);
}

void EventSystem::EndPinch() {
    // The finger left on the screen stays spent until it lifts: it neither clicks nor drags.
    _pinch.reset();
}

}  // namespace hueleaf
