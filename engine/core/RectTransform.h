#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hueleaf {

// Anchored layout rectangle of every object. World space is screen pixels, origin at the lower
// left, y up; a canvas root maps the 1080 x 1920 reference layout into it.
class RectTransform final : public Component {
    HUELEAF_COMPONENT(RectTransform)
public:
    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    [[nodiscard]] float LocalRotation() const { return _rotation; }
    // The size setters tell the parent (its layout group re-checks its cells).
    void SetAnchorMin(Vector2 v) { SetShape(v, _anchorMax, _sizeDelta); }
    void SetAnchorMax(Vector2 v) { SetShape(_anchorMin, v, _sizeDelta); }
    void SetAnchors(Vector2 min, Vector2 max) { SetShape(min, max, _sizeDelta); }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetSizeDelta(Vector2 v) { SetShape(_anchorMin, _anchorMax, v); }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    // The rectangle, in the parent's space, with its lower-left corner at (rect.x, rect.y)
    // measured from the parent's lower-left corner; it keeps its size when the parent resizes.
    void PlaceFromLowerLeft(const Rect& rect) {
        SetAnchors({0, 0}, {0, 0});
        SetPivot({0, 0});
        SetSizeDelta({rect.width, rect.height});
        SetAnchoredPosition({rect.x, rect.y});
    }
    void SetLocalScale(Vector3 v) { _localScale = v; }
    void SetLocalScale(float s) { _localScale = {s, s, s}; }
    // Rotation about the screen normal, degrees, counter-clockwise.
    void SetLocalRotation(float degrees) { _rotation = degrees; }

    // Size along the axes: the anchors' share of the parent plus the size difference.
    [[nodiscard]] Vector2 Size() const;
    // Width and height set directly (size difference adjusted for the anchors).
    void SetSize(Vector2 size);
    // The rectangle in its own space, the pivot at the origin.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 OffsetMin() const;
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Position of the pivot in the parent's own space (z kept apart).
    [[nodiscard]] Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 world);
    // World rotation about the screen normal, degrees.
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Affine2D LocalMatrix() const;
    [[nodiscard]] Affine2D LocalToWorld() const;
    [[nodiscard]] Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    [[nodiscard]] Vector2 InverseTransformPoint(Vector2 world) const {
        return LocalToWorld().Inverse().Apply(world);
    }
    // The world point in local space, for hit tests. False, `local` untouched, when the rectangle
    // is squashed flat: no point can land on it then.
    [[nodiscard]] bool TryInverseTransformPoint(Vector2 world, Vector2& local) const;
    // Whether a world point lies inside this rectangle; a flat one contains none.
    [[nodiscard]] bool ContainsWorldPoint(Vector2 world) const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle's world-space bounding box.
    [[nodiscard]] Rect WorldBounds() const;

    [[nodiscard]] RectTransform* Parent() const;

    void DescribeState(StateWriter& writer) const override;
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }

private:
    // Where the anchors put the pivot in the parent's space before the anchored offset.
    [[nodiscard]] Vector2 AnchorReference() const;
    [[nodiscard]] Rect ParentRect() const;
    void SetShape(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{};
    float _z = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    float _rotation = 0.0f;
};

}  // namespace hueleaf
