#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

class DrawList;

// Base of everything a canvas draws: a tint and whether taps may land on it.
class Graphic : public Component {
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kGraphic; }
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    // Only raycast targets are hit; a graphic that is not one lets taps through to what lies below.
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Whether a screen point lands on this graphic's own shape. The raycaster checks the rest
    // (raycast target flag, masks, scroll viewports, fade groups).
    [[nodiscard]] virtual bool HitTest(Vector2 screenPoint) const;

    // Appends what this graphic shows. `world` is its object's own-space-to-world matrix and
    // `alpha` the fade of the groups above it, to be multiplied into every colour drawn.
    virtual void EmitDraw(const Affine2D& world, float alpha, DrawList& out) const = 0;
    // Opens the clip this graphic makes as a mask's shape: its rectangle, unless the graphic has
    // a finer shape of its own.
    virtual void PushMaskClip(const Affine2D& world, DrawList& out) const;
    // Whether a screen point lies inside that shape (taps are clipped as drawing is).
    [[nodiscard]] virtual bool MaskShapeContains(Vector2 screenPoint) const { return Graphic::HitTest(screenPoint); }

    // Grows whenever a visual property of this graphic changes: a hint for caches, never needed
    // for correctness.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    void MarkChanged() { ++_version; }
    // Where a screen point falls in this graphic's rectangle, 0 to 1 along each axis (may be
    // outside 0..1); false when the rectangle is degenerate.
    [[nodiscard]] bool ToNormalized(Vector2 screenPoint, Vector2& normalized) const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::uint64_t _version = 0;
};

}  // namespace hueleaf
