#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class RectTransform;

// Where a screen's objects sit in either orientation. Each object keeps the place its layout
// gave it (the portrait one) and is given a landscape one: the same rectangle moved by a shift, or
// a rectangle of its own. Apply puts every object in the place of the orientation asked for.
class OrientedPlaces {
public:
    // In landscape `rect` moves by `shift` reference units (x to the right, y downwards) from
    // where it is now, keeping its size; call it while its parent has its portrait size.
    void Shift(RectTransform* rect, Vector2 shift);
    // In landscape `rect` sits with its top-left corner at (x, y) from its parent's top-left, y
    // downwards, `width` x `height` (the landscape form of LayoutKit::PlaceFromTop).
    void Place(RectTransform* rect, float x, float y, float width, float height);
    void Apply(bool landscape) const;

private:
    struct Pose {
        Vector2 AnchorMin, AnchorMax, Pivot, OffsetMin, OffsetMax;
    };
    struct Entry {
        Ref<RectTransform> Rect;
        Pose Portrait;
        Pose Landscape;
    };
    [[nodiscard]] static Vector2 PortraitSize(const RectTransform& rect);
    [[nodiscard]] static Pose Of(const RectTransform& rect);
    static void Put(RectTransform& rect, const Pose& pose);

    std::vector<Entry> _entries;
};

}  // namespace hueleaf
