/*
 * Computes a rectangle's size, position and world transform from anchors, pivot, size delta and
 * anchored position. Nothing derived is stored: Size asks for the parent's rectangle, which asks
 * for its own parent's, and LocalToWorld climbs the same chain, so a change in an ancestor shows
 * at the next query. The setters for size, offsets and position solve the same equations backwards
 * for the stored fields. Changes to anchors or size delta go through SetShape, which notifies the
 * parent.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"

namespace hueleaf {

RectTransform* RectTransform::Parent() const {
    GameObject* owner = GetGameObject();
    if (owner == nullptr || owner->GetParent() == nullptr) return nullptr;
    return owner->GetParent()->GetRectTransform();
}

// Without a parent rectangle a default Rect stands in.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->GetRect() : Rect{};
}

// With a parent 1000 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 1000 *
// 0.5 - 20 = 480.
Vector2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

void RectTransform::SetShape(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
    // Setting equal values again stops here, so the parent is not told of a change that did not
    // happen.
    if (anchorMin == _anchorMin && anchorMax == _anchorMax && sizeDelta == _sizeDelta) return;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    if (GameObject* owner = GetGameObject(); owner != nullptr && owner->GetParent() != nullptr)
        owner->GetParent()->ChildrenChanged();
}

void RectTransform::SetSize(Vector2 size) {
    const Rect parent = ParentRect();
    SetSizeDelta({size.x - parent.width * (_anchorMax.x - _anchorMin.x),
                  size.y - parent.height * (_anchorMax.y - _anchorMin.y)});
}

// A 200 x 100 rectangle with its pivot at 0.5, 0.5 gives x -100 and y -50.
Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The pivot picks a point between the two anchors. In a parent with x -500 and width 1000, anchors
// 0.25 and 0.75 with pivot 0 give -500 + 250 = -250; pivot 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    const float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2{_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y}; }

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2{_sizeDelta.x * (1.0f - _pivot.x), _sizeDelta.y * (1.0f - _pivot.y)};
}

// Moves the lower-left edges and leaves OffsetMax where it is. With size delta 100, pivot 0.25 and
// anchored position 10 the offsets are -15 and 85; setting the minimum to -5 makes the size delta
// 90 and the position 17.5, so the maximum stays 85.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    SetSizeDelta(_sizeDelta - offset);
    _anchoredPosition = _anchoredPosition + Vector2{offset.x * (1.0f - _pivot.x), offset.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    SetSizeDelta(_sizeDelta + offset);
    _anchoredPosition = _anchoredPosition + Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = AnchorReference() + _anchoredPosition;
    return {p.x, p.y, _z};
}

// Solved against the present anchors, pivot and parent rectangle; changing any of these afterwards
// moves the object again.
void RectTransform::SetLocalPosition(Vector3 p) {
    _anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
    _z = p.z;
}

Affine2D RectTransform::LocalMatrix() const { return Affine2D::TRS(LocalPosition(), _rotation, _localScale); }

Affine2D RectTransform::LocalToWorld() const {
    const RectTransform* parent = Parent();
    // The local matrix applies first, then the parent's.
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

bool RectTransform::TryInverseTransformPoint(Vector2 world, Vector2& local) const {
    const Affine2D toWorld = LocalToWorld();
    // The determinant is zero when this object or an ancestor has a zero scale on x or y, and no
    // inverse exists then.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) return false;
    local = toWorld.Inverse().Apply(world);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    return TryInverseTransformPoint(world, local) && GetRect().Contains(local);
}

Vector3 RectTransform::Position() const {
    const Vector2 p = LocalToWorld().Apply({0.0f, 0.0f});
    return {p.x, p.y, _z};
}

void RectTransform::SetPosition(Vector3 world) {
    const RectTransform* parent = Parent();
    const Vector2 local = parent ? parent->InverseTransformPoint({world.x, world.y}) : Vector2{world.x, world.y};
    // Depth is stored as given, without passing through the parent's transform, and Position
    // returns it the same way.
    SetLocalPosition({local.x, local.y, world.z});
}

float RectTransform::Rotation() const {
    const RectTransform* parent = Parent();
    return parent ? parent->Rotation() + _rotation : _rotation;
}

void RectTransform::SetRotation(float worldDegrees) {
    const RectTransform* parent = Parent();
    // Under a parent turned 30 degrees, a world rotation of 45 stores 15.
    _rotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

// Multiplies the scales axis by axis up the chain; rotation takes no part.
Vector3 RectTransform::LossyScale() const {
    const RectTransform* parent = Parent();
    if (parent == nullptr) return _localScale;
    const Vector3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Affine2D m = LocalToWorld();
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    std::array<Vector3, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Vector2 w = m.Apply(local[i]);
        corners[i] = {w.x, w.y, 0.0f};
    }
    return corners;
}

// Grows to enclose a turned rectangle: a 100 x 100 square rotated by 45 degrees has bounds about
// 141 wide.
Rect RectTransform::WorldBounds() const {
    const auto corners = GetWorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void RectTransform::DescribeState(StateWriter& writer) const {
    writer.Set("scale", std::vector<float>{_localScale.x, _localScale.y, _localScale.z});
    if (_rotation != 0.0f) writer.Set("rotation", _rotation);
}

}  // namespace hueleaf
