/*
 * Moves a content rectangle behind a viewport in answer to drags, wheel steps and code, and brings
 * it back from beyond its edges. Edges are measured in the space of the content's parent, where
 * its local position lives, so a measured overshoot can be added to that position directly. Drags
 * and wheel steps move the content at once; LateUpdate measures the drag's speed and, after
 * release, springs or clamps and then coasts. NotifyMoved stores each position it announces, which
 * lets LateUpdate report only moves not yet announced.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"

namespace hueleaf {

namespace {

// Bounding box of a rectangle's world corners, seen from `space` (none: world space).
Rect BoundsIn(const RectTransform& rect, const RectTransform* space) {
    const auto corners = rect.GetWorldCorners();
    const Affine2D toSpace = space ? space->LocalToWorld().Inverse() : Affine2D{};
    Vector2 lo = toSpace.Apply({corners[0].x, corners[0].y}), hi = lo;
    // Taking the extremes of all corners keeps the box right for a rotated or flipped rectangle.
    for (const auto& corner : corners) {
        const Vector2 p = toSpace.Apply({corner.x, corner.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Move along one axis that brings [cMin, cMax] inside [vMin, vMax]. A content smaller than the
// view counts as the view's size grown around its pivot, so a short list rests at its pivot's edge.
float AxisOvershoot(float cMin, float cMax, float vMin, float vMax, float pivot) {
    // Content 100..400 in a view 0..500 with pivot 1 has 200 extra, all added below: it counts as
    // -100..400, and the result 100 brings its top to 500.
    const float extra = (vMax - vMin) - (cMax - cMin);
    if (extra > 0.0f) {
        cMin -= extra * pivot;
        cMax += extra * (1.0f - pivot);
    }
    // The content is now at least as long as the view, so at most one of these gaps can be open.
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.0f;
}

// A hidden length up to this counts as nothing to scroll, which also keeps NormalizedPosition from
// dividing by zero.
constexpr float kHiddenEpsilon = 0.001f;

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetRectTransform();
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    // Empty bounds yield zero overshoot, so callers may pass them on unchecked.
    if (content == nullptr || viewport == nullptr) return {};
    return {BoundsIn(*content, content->Parent()), BoundsIn(*viewport, content->Parent())};
}

Vector2 ScrollRect::Overshoot(const Bounds& b) const {
    const Vector2 pivot = Content() ? Content()->Pivot() : Vector2{0.5f, 0.5f};
    return {_horizontal ? AxisOvershoot(b.content.x, b.content.xMax(), b.view.x, b.view.xMax(), pivot.x) : 0.0f,
            _vertical ? AxisOvershoot(b.content.y, b.content.yMax(), b.view.y, b.view.yMax(), pivot.y) : 0.0f};
}

Vector2 ScrollRect::ToContentParent(Vector2 screenPoint) const {
    const RectTransform* content = Content();
    const RectTransform* parent = content ? content->Parent() : nullptr;
    // The parent stays put while the content scrolls, so pointer positions taken at different
    // moments of a drag can be subtracted.
    return parent ? parent->InverseTransformPoint(screenPoint) : screenPoint;
}

// Applies the axis locks but raises no event; callers that want listeners told call NotifyMoved
// afterwards.
void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    if (!_horizontal) delta.x = 0.0f;
    if (!_vertical) delta.y = 0.0f;
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    content->SetLocalPosition(content->LocalPosition() + Vector3{delta.x, delta.y, 0.0f});
}

void ScrollRect::ClampIfNeeded() {
    if (_movement == MovementType::Clamped) MoveContent(Overshoot(CurrentBounds()));
}

void ScrollRect::NotifyMoved() {
    if (const RectTransform* content = Content()) {
        const Vector3 p = content->LocalPosition();
        // Stored before the listeners run, so a listener that shifts the content itself is still
        // noticed by LateUpdate.
        _lastContentPosition = {p.x, p.y};
        _hasLastPosition = true;
    }
    onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds b = CurrentBounds();
    const auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        const float hidden = cSize - vSize;
        // 0 means the lower or left edges meet, 1 the upper or right ones. Content 1000 high in a
        // view of 400 hides 600; starting 150 below the view's lower edge it reads 0.25.
        return hidden <= kHiddenEpsilon ? 0.5f : (vMin - cMin) / hidden;
    };
    return {axis(b.content.x, b.content.width, b.view.x, b.view.width),
            axis(b.content.y, b.content.height, b.view.y, b.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    // Cells added this frame must be placed first, or the content's size is stale.
    if (auto* layout = content->GetComponent<LayoutGroup>()) layout->RebuildIfChanged();
    const Bounds b = CurrentBounds();
    const auto axis = [](float target, float cMin, float cSize, float vMin, float vSize) {
        const float hidden = cSize - vSize;
        // The inverse of NormalizedPosition: 0.25 with 600 hidden puts the content's lower edge
        // 150 below the view's. Targets outside 0..1 are not limited, and content that fits is not
        // moved.
        return hidden <= kHiddenEpsilon ? 0.0f : (vMin - target * hidden) - cMin;
    };
    const Vector2 delta{axis(position.x, b.content.x, b.content.width, b.view.x, b.view.width),
                        axis(position.y, b.content.y, b.content.height, b.view.y, b.view.height)};
    content->SetLocalPosition(content->LocalPosition() + Vector3{delta.x, delta.y, 0.0f});
    NotifyMoved();
}

bool ScrollRect::ViewportContains(Vector2 screenPoint) const {
    const RectTransform* viewport = Viewport();
    return viewport != nullptr && viewport->ContainsWorldPoint(screenPoint);
}

std::optional<Rect> ScrollRect::ViewInContent(float margin) const {
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return std::nullopt;
    // Read right to left: viewport space to world, then world to content space.
    const Affine2D toContent = content->LocalToWorld().Inverse() * viewport->LocalToWorld();
    const Rect own = viewport->GetRect();
    Vector2 low = toContent.Apply({own.x, own.y});
    Vector2 high = low;
    for (const Vector2 corner : {Vector2{own.xMax(), own.y}, Vector2{own.x, own.yMax()}, Vector2{own.xMax(), own.yMax()}}) {
        const Vector2 p = toContent.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // The margin is a share of the view added on each side: 0.5 turns a height of 400 into 800.
    const Vector2 grow{(high.x - low.x) * margin, (high.y - low.y) * margin};
    return Rect{low.x - grow.x, low.y - grow.y, high.x - low.x + 2 * grow.x, high.y - low.y + 2 * grow.y};
}

bool ScrollRect::ContentChildrenNearView(float margin, std::span<const GameObject* const>& out) const {
    const RectTransform* content = Content();
    if (content == nullptr || !IsEnabled()) return false;
    const auto* layout = content->GetGameObject()->GetComponent<LayoutGroup>();
    const std::optional<Rect> area = ViewInContent(margin);
    return area && layout != nullptr && layout->IsEnabled() && layout->ChildrenIn(*area, out);
}

bool ScrollRect::IsInContent(const GameObject& object) const {
    const RectTransform* content = Content();
    if (content == nullptr) return false;
    // Walks up the parents, so the content object itself counts as inside.
    for (const GameObject* node = &object; node != nullptr; node = node->GetParent())
        if (node == content->GetGameObject()) return true;
    return false;
}

// In a view of 400, an overshoot of 100 shows as about 67. However far the finger goes, the result
// stays below half the view, and its sign is kept.
Vector2 ScrollRect::Rubber(Vector2 overshoot, Vector2 viewSize) const {
    // The further past the edge, the less the content follows the finger.
    const auto axis = [](float o, float view) { return view > 0.0f ? o * view / (view + 2.0f * std::abs(o)) : 0.0f; };
    return {axis(overshoot.x, viewSize.x), axis(overshoot.y, viewSize.y)};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (Content() == nullptr) return;
    _dragging = true;
    // A new drag stops any coasting left from the last one.
    _velocity = {};
    _dragStartPointer = ToContentParent(eventData.Position);
    const Vector3 p = Content()->LocalPosition();
    _dragStartContent = {p.x, p.y};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = Content();
    if (!_dragging || content == nullptr) return;
    // Worked out from the drag's start rather than the last step, so the rubber pull-back below
    // does not pile up from event to event.
    const Vector2 target = _dragStartContent + (ToContentParent(eventData.Position) - _dragStartPointer);
    const Vector3 now = content->LocalPosition();
    MoveContent(target - Vector2{now.x, now.y});
    if (_movement != MovementType::Unrestricted) {
        const Bounds b = CurrentBounds();
        const Vector2 overshoot = Overshoot(b);
        const Vector2 shown = _movement == MovementType::Elastic ? Rubber(overshoot, {b.view.width, b.view.height})
                                                                 : Vector2{};
        // The content now sits at the unlimited target. Pulled 100 past the edge in a view of 400,
        // an elastic one moves back about 33 and stays 67 out; a clamped one moves back the full
        // 100.
        MoveContent(overshoot - shown);
    }
    NotifyMoved();
}

// The velocity is kept, and Coast carries on from it in the next LateUpdate.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (Content() == nullptr) return;
    Vector2 delta{-eventData.ScrollDelta.x, -eventData.ScrollDelta.y};
    // A plain wheel over a sideways list scrolls it sideways (away from the user = back to the start).
    if (_horizontal && !_vertical && delta.x == 0.0f) delta.x = eventData.ScrollDelta.y;
    _velocity = {};
    MoveContent(delta * _scrollSensitivity);
    // Wheel steps stop at the edges instead of overshooting and springing back.
    if (_movement != MovementType::Unrestricted) MoveContent(Overshoot(CurrentBounds()));
    NotifyMoved();
}

void ScrollRect::Coast(float dt) {
    if (!_inertia || _dragging) return;
    // The rate is the share of speed left after one second, whatever the frame rate: a rate of
    // 0.25 over half a second keeps 0.5.
    const float keep = std::pow(_decelerationRate, dt);
    _velocity = _velocity * keep;
    // Decay by a factor never quite reaches zero, so slow remainders are cut off per axis.
    if (std::abs(_velocity.x) < 1.0f) _velocity.x = 0.0f;
    if (std::abs(_velocity.y) < 1.0f) _velocity.y = 0.0f;
    MoveContent(_velocity * dt);
}

void ScrollRect::SpringBack(float dt, Vector2 overshoot) {
    // About 95% of the way back after `Elasticity` seconds.
    const float share = _elasticity > 0.0f ? 1.0f - std::exp(-3.0f * dt / _elasticity) : 1.0f;
    // The last half unit is covered in one move, since taking a share each frame would never
    // arrive.
    const auto axis = [share](float o) { return std::abs(o) < 0.5f ? o : o * share; };
    MoveContent({axis(overshoot.x), axis(overshoot.y)});
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (content == nullptr) return;
    // Brings the content's size up to date before measuring, whichever component's LateUpdate runs
    // first.
    if (auto* layout = content->GetComponent<LayoutGroup>()) layout->RebuildIfChanged();
    const float dt = Time::UnscaledDeltaTime();
    // Also guards the division by dt below.
    if (dt <= 0.0f) return;
    if (!_dragging) {
        const Vector2 overshoot = Overshoot(CurrentBounds());
        // Speed is dropped on an axis past its edge, or coasting would work against the spring.
        if (overshoot.x != 0.0f) _velocity.x = 0.0f;
        if (overshoot.y != 0.0f) _velocity.y = 0.0f;
        if (_movement == MovementType::Elastic) SpringBack(dt, overshoot);
        if (_movement == MovementType::Clamped) MoveContent(overshoot);
        Coast(dt);
        // Coasting may have crossed an edge. Clamped content is put back in the same frame;
        // elastic content waits for the next frame's spring.
        ClampIfNeeded();
    }
    const Vector3 p = content->LocalPosition();
    const Vector2 position{p.x, p.y};
    if (_dragging && _inertia && _hasFramePosition) {
        const Vector2 measured = (position - _framePosition) * (1.0f / dt);
        // Smooths out uneven pointer steps: at dt 0.02 the blend is 0.2, so a measured 500 lifts
        // the velocity from 0 to 100. The cap at 1 keeps long frames from overshooting the
        // measured speed.
        const float blend = std::min(1.0f, dt * 10.0f);
        _velocity = _velocity + (measured - _velocity) * blend;
    }
    // Kept up outside drags too, so a drag's first measurement spans just one frame.
    _framePosition = position;
    _hasFramePosition = true;
    // The first position seen is only recorded, without raising the event.
    if (!_hasLastPosition) {
        _lastContentPosition = position;
        _hasLastPosition = true;
    } else if (position != _lastContentPosition) {
        NotifyMoved();
    }
}

void ScrollRect::DescribeState(StateWriter& writer) const {
    const Vector2 position = NormalizedPosition();
    writer.Set("normalizedPosition", std::vector<float>{position.x, position.y});
}

}  // namespace hueleaf
