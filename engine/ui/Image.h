#pragma once
#include <memory>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hueleaf {

// Simple: the sprite stretched over the rectangle. Tiled: repeated at its own pixel size.
// Filled: only a fraction of it shown, growing by the fill method.
enum class ImageType { Simple, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn in the rectangle, tinted by the colour.
// Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left (the angle the sweep starts from).
class Image final : public Graphic {
    HUELEAF_COMPONENT(Image)
public:
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    [[nodiscard]] ImageType GetType() const { return _type; }
    void SetType(ImageType type);

    // 0 to 1; values outside are clamped (a tween overshooting must not draw more than all).
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    // Radial sweep direction.
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    // Simple and filled images: draw at the sprite's aspect ratio, centred in the rectangle.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    // Tiled images: sprite pixels per layout unit (1: a tile is the sprite's pixel size).
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // When above 0, a tap hits only where the sprite's alpha is at least this value.
    [[nodiscard]] float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitThreshold = threshold; }

    // The rectangle (own space, pivot at the origin) the sprite is drawn in, aspect applied.
    [[nodiscard]] Rect DrawRect() const;
    // Size of one tile in own-space units, for tiled drawing; tiles start at the lower-left corner.
    [[nodiscard]] Vector2 TileSize() const;
    // Polygon of the shown part, in coordinates normalised to DrawRect (0..1, y up), counter-
    // clockwise; the unit square when not filled or full, empty when nothing is shown.
    [[nodiscard]] std::vector<Vector2> FillPolygon() const;
    // Whether a normalised point of DrawRect lies in the shown part.
    [[nodiscard]] bool FillContains(Vector2 normalized) const;

    // The image's hit test taken at one moment, for testing many screen points while nothing
    // moves or changes: the world matrix, rectangles and sprite are read once, when it is made.
    class HitProbe {
    public:
        // As SpriteAlphaAt and HitTest of the image it was made from.
        [[nodiscard]] float SpriteAlphaAt(Vector2 screenPoint) const;
        [[nodiscard]] bool Hits(Vector2 screenPoint) const;

    private:
        friend class Image;
        Affine2D _screenToLocal{};
        bool _valid = false;
        Rect _rect{};
        Rect _drawn{};
        Vector2 _tile{};
        bool _tiled = false;
        float _threshold = 0.0f;
        const Sprite* _sprite = nullptr;
    };
    [[nodiscard]] HitProbe MakeHitProbe() const;

    // The sprite's alpha (0 to 1) under a screen point: 0 outside the drawn sprite, 1 anywhere on
    // the rectangle when there is no sprite. The tint is not included.
    [[nodiscard]] float SpriteAlphaAt(Vector2 screenPoint) const { return MakeHitProbe().SpriteAlphaAt(screenPoint); }
    [[nodiscard]] bool HitTest(Vector2 screenPoint) const override { return MakeHitProbe().Hits(screenPoint); }
    void EmitDraw(const Affine2D& world, float alpha, DrawList& out) const override;
    // With a sprite, the mask shape is the sprite's alpha over the drawn rectangle.
    void PushMaskClip(const Affine2D& world, DrawList& out) const override;
    [[nodiscard]] bool MaskShapeContains(Vector2 screenPoint) const override { return SpriteAlphaAt(screenPoint) > 0.0f; }
    void DescribeState(StateWriter& writer) const override;

private:
    [[nodiscard]] std::vector<Vector2> RadialPolygon() const;
    [[nodiscard]] float RadialStartDegrees() const;

    std::shared_ptr<const Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
    float _alphaHitThreshold = 0.0f;
};

}  // namespace hueleaf
