/*
 * Draws a chosen region of a texture across the whole rectangle, tinted by the graphic's colour.
 * The setters report a change only when the value differs, and EmitDraw reads the stored values
 * each time it is called.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/UIGradient.h"

namespace hueleaf {

void RawImage::SetTexture(std::shared_ptr<const Sprite> texture) {
    // Compares pointers, not pixels: another sprite object with the same picture still counts as a
    // change.
    if (texture == _texture) return;
    _texture = std::move(texture);
    MarkChanged();
}

void RawImage::SetUvRect(const Rect& uvRect) {
    if (uvRect == _uvRect) return;
    _uvRect = uvRect;
    MarkChanged();
}

void RawImage::EmitDraw(const Affine2D& world, float alpha, DrawList& out) const {
    DrawCommand& command = out.AddImage(world, GetRectTransform()->GetRect(), _texture, GetColor().Faded(alpha));
    // The region applies only to a texture; without one the command keeps the uv that AddImage
    // gave it.
    if (_texture) command.uv = _uvRect;
    command.gradient = UIGradient::PaintOn(*GetGameObject());
}

void RawImage::DescribeState(StateWriter& writer) const {
    writer.Set("enabled", IsEnabled());
    if (_texture)
        writer.Set("texture", _texture->Name());
    else
        writer.Set("texture", nullptr);
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(GetColor()));
    writer.Set("uvRect", std::vector<float>{_uvRect.x, _uvRect.y, _uvRect.width, _uvRect.height});
}

}  // namespace hueleaf
