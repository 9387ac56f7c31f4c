#pragma once

#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

class RectTransform;

// A scroll view: a content rectangle (a child of the viewport) moved by dragging, the wheel and
// inertia, shown through the viewport. The content is clipped to the viewport, for drawing and for
// taps. A press that moves past the drag threshold becomes a scroll and the press on a button in
// the content does not click; a press that stays put is a tap for the button.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
    HUELEAF_COMPONENT(ScrollRect)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kScrollRect; }
    // Unrestricted: the content may move anywhere. Elastic: it may be pulled past its edge and
    // springs back. Clamped: it never leaves the viewport's bounds.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set in the layout, or the scroll view's own rectangle.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    [[nodiscard]] MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    // Seconds an elastic overshoot takes to (mostly) spring back.
    [[nodiscard]] float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    [[nodiscard]] bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // Share of the velocity kept after one second of coasting.
    [[nodiscard]] float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Layout units moved per wheel step.
    [[nodiscard]] float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // Content velocity in the viewport's units per second.
    [[nodiscard]] Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    // 0 to 1 per axis: 0 shows the left / bottom edge of the content, 1 the right / top edge.
    // An axis whose content does not overflow the viewport reads 0.5 and ignores setting.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }

    // Raised with the normalised position whenever the content moved.
    Event<Vector2> onValueChanged;

    // Whether a screen point lies inside the viewport (taps on content outside it are clipped).
    [[nodiscard]] bool ViewportContains(Vector2 screenPoint) const;
    // The viewport in the content's own space, widened on every side by `margin` times its size;
    // none without a content and a viewport.
    [[nodiscard]] std::optional<Rect> ViewInContent(float margin) const;
    // The content's children within `margin` (as for ViewInContent) of the viewport, in sibling
    // order, when the content's layout group can tell (its placement is current and runs in
    // sibling order); otherwise false and the caller looks at every child. What is drawn, hit
    // and snapped of a list of thousands of cells is found without looking at the rest.
    [[nodiscard]] bool ContentChildrenNearView(float margin, std::span<const GameObject* const>& out) const;
    // Whether `object` is the content or lies inside it.
    [[nodiscard]] bool IsInContent(const GameObject& object) const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void DescribeState(StateWriter& writer) const override;

protected:
    // Inertia, elastic spring-back and clamping after the frame's changes.
    void LateUpdate() override;

    // Bounds of the content and of the viewport in the content's parent space.
    struct Bounds {
        Rect content;
        Rect view;
    };
    [[nodiscard]] Bounds CurrentBounds() const;
    // How far the content must move (content-parent space) to sit inside the view's limits.
    [[nodiscard]] Vector2 Overshoot(const Bounds& bounds) const;
    // Moves the content by `delta` (content-parent space) on the enabled axes.
    void MoveContent(Vector2 delta);
    // Moves the content back inside the limits when clamped.
    void ClampIfNeeded();
    // A screen point in the content's parent space.
    [[nodiscard]] Vector2 ToContentParent(Vector2 screenPoint) const;
    void NotifyMoved();

private:
    [[nodiscard]] Vector2 Rubber(Vector2 overshoot, Vector2 viewSize) const;
    void Coast(float dt);
    void SpringBack(float dt, Vector2 overshoot);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40.0f;

    Vector2 _velocity{};
    bool _dragging = false;
    Vector2 _dragStartPointer{};
    Vector2 _dragStartContent{};
    // Where the content was when onValueChanged was last raised.
    Vector2 _lastContentPosition{};
    bool _hasLastPosition = false;
    // Where the content was at the last LateUpdate (drag velocity is measured per frame).
    Vector2 _framePosition{};
    bool _hasFramePosition = false;
};

}  // namespace hueleaf
