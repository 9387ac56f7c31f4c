#pragma once
#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hueleaf {

// A texture drawn through a rectangle of texture coordinates. A uv rectangle reaching past 0..1
// repeats the texture (how scrolling and tiled backgrounds are made).
class RawImage final : public Graphic {
    HUELEAF_COMPONENT(RawImage)
public:
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Sprite> texture);
    // x, y: texture coordinates at the lower-left corner; width, height: span across the rectangle.
    [[nodiscard]] const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);

    void EmitDraw(const Affine2D& world, float alpha, DrawList& out) const override;
    void DescribeState(StateWriter& writer) const override;

private:
    std::shared_ptr<const Sprite> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace hueleaf
