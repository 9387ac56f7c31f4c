#include "game/scenes/OrientedPlaces.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/scenes/LayoutKit.h"

namespace hueleaf {

void OrientedPlaces::Shift(RectTransform* rect, Vector2 shift) {
    // The portrait rectangle from its parent's top-left corner, y downwards, whatever its anchors;
    // in landscape it is pinned to that corner, since the parent's width and height change.
    const RectTransform* parent = rect->Parent();
    const Vector2 area = parent ? PortraitSize(*parent) : Vector2{};
    const Vector2 min = rect->OffsetMin(), max = rect->OffsetMax();
    const float left = rect->AnchorMin().x * area.x + min.x;
    const float right = rect->AnchorMax().x * area.x + max.x;
    const float top = area.y - (rect->AnchorMax().y * area.y + max.y);
    const float bottom = area.y - (rect->AnchorMin().y * area.y + min.y);
    Place(rect, left + shift.x, top + shift.y, right - left, bottom - top);
}

void OrientedPlaces::Place(RectTransform* rect, float x, float y, float width, float height) {
    const Pose portrait = Of(*rect);
    LayoutKit::PlaceFromTop(*rect, x, y, width, height);
    const Pose landscape = Of(*rect);
    Put(*rect, portrait);
    _entries.push_back({Ref<RectTransform>(rect), portrait, landscape});
}

void OrientedPlaces::Apply(bool landscape) const {
    for (const Entry& entry : _entries)
        if (entry.Rect) Put(*entry.Rect, landscape ? entry.Landscape : entry.Portrait);
}

Vector2 OrientedPlaces::PortraitSize(const RectTransform& rect) {
    // A screen's root is the canvas, the portrait reference in size (whether or not it has been
    // fitted to the screen yet).
    const RectTransform* parent = rect.Parent();
    if (parent == nullptr) return {Screen::kReferenceWidth, Screen::kReferenceHeight};
    const Vector2 area = PortraitSize(*parent);
    const Vector2 span = rect.AnchorMax() - rect.AnchorMin();
    return {span.x * area.x + rect.SizeDelta().x, span.y * area.y + rect.SizeDelta().y};
}

OrientedPlaces::Pose OrientedPlaces::Of(const RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.OffsetMin(), rect.OffsetMax()};
}

void OrientedPlaces::Put(RectTransform& rect, const Pose& pose) {
    rect.SetAnchors(pose.AnchorMin, pose.AnchorMax);
    rect.SetPivot(pose.Pivot);
    rect.SetOffsetMin(pose.OffsetMin);
    rect.SetOffsetMax(pose.OffsetMax);
}

}  // namespace hueleaf
