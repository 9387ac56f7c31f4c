#include "engine/render/CanvasWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIParticle.h"

namespace hueleaf {

namespace {

Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

void ApplyGradient(const GameObject& object, DrawCommand& command) {
    for (const UIGradient* gradient : object.GetComponents<UIGradient>())
        if (gradient->IsEnabled()) {
            command.gradient = {true, gradient->Color1(), gradient->Color2(), gradient->Angle()};
            return;
        }
}

void EmitImage(const Image& image, const Affine2D& world, float alpha, DrawList& out) {
    const Rect rect = image.DrawRect();
    DrawCommand& command = out.AddImage(world, rect, image.GetSprite(), WithAlpha(image.GetColor(), alpha));
    ApplyGradient(*image.GetGameObject(), command);
    if (image.GetType() == ImageType::Tiled && image.GetSprite()) {
        const Vector2 tile = image.TileSize();
        if (tile.x > 0.0f && tile.y > 0.0f) command.uv = {0.0f, 0.0f, rect.width / tile.x, rect.height / tile.y};
    }
    if (image.GetType() == ImageType::Filled && image.FillAmount() < 1.0f) {
        command.fillPolygon = image.FillPolygon();
        command.fillEmpty = command.fillPolygon.empty();
    }
}

void EmitRawImage(const RawImage& raw, const Affine2D& world, float alpha, DrawList& out) {
    DrawCommand& command =
        out.AddImage(world, raw.GetRectTransform()->GetRect(), raw.GetTexture(), WithAlpha(raw.GetColor(), alpha));
    if (raw.GetTexture()) command.uv = raw.UvRect();
    ApplyGradient(*raw.GetGameObject(), command);
}

void EmitText(const Text& text, const Affine2D& world, float alpha, DrawList& out) {
    if (text.GetText().empty()) return;
    DrawCommand& command = out.AddText(world, text.GetRectTransform()->GetRect(), text.GetText(),
                                       static_cast<float>(text.FontSize()), WithAlpha(text.GetColor(), alpha));
    command.alignX = HorizontalShare(text.Alignment());
    command.alignYFromTop = VerticalShareFromTop(text.Alignment());
    command.bold = text.Bold();
    command.wrap = text.Wrap();
}

PixelBuffer SoftDotPixels() {
    constexpr int kSize = 64;
    PixelBuffer pixels;
    pixels.width = kSize;
    pixels.height = kSize;
    pixels.stride = kSize;
    pixels.format = PixelFormat::Alpha8;
    pixels.bytes.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            pixels.bytes[y * kSize + x] = static_cast<std::uint8_t>(255.0f * t * t * (3.0f - 2.0f * t));
        }
    return pixels;
}

}  // namespace

const std::shared_ptr<const Sprite>& CanvasWalker::SoftDot() {
    static const std::shared_ptr<const Sprite> dot = Sprite::Make("builtin/soft_dot", SoftDotPixels());
    return dot;
}

void CanvasWalker::Build(DrawList& out) {
    for (const Canvas* canvas : CanvasOrder::SortingCanvases()) BuildCanvas(*canvas, out);
}

void CanvasWalker::BuildCanvas(const Canvas& canvas, DrawList& out) {
    const GameObject* object = canvas.GetGameObject();
    if (object == nullptr || !canvas.IsDrawn()) return;
    Walk walk;
    walk.owner = &canvas;
    walk.out = &out;
    // A nested canvas drawn in its own turn is still cut and faded by the objects above it.
    std::vector<const GameObject*> above;
    for (const GameObject* node = object->GetParent(); node != nullptr; node = node->GetParent()) above.push_back(node);
    int pushed = 0;
    for (auto node = above.rbegin(); node != above.rend(); ++node) {
        walk.alpha *= OwnAlpha(**node);
        pushed += PushContentClips(**node, walk) +
                  PushChildClips(**node, (*node)->GetRectTransform()->LocalToWorld(), walk);
        for (const ScrollRect* view : (*node)->GetComponents<ScrollRect>())
            if (view->IsEnabled()) walk.views.push_back(view);
    }
    const std::size_t mark = out.Size();
    Visit(*object, object->GetRectTransform()->LocalToWorld(), walk);
    CloseClips(out, mark, pushed);
}

float CanvasWalker::OwnAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->IsEnabled()) alpha *= group->Alpha();
    return alpha;
}

void CanvasWalker::Visit(const GameObject& object, const Affine2D& world, Walk& walk) {
    if (!object.ActiveSelf()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested != walk.owner) {
        // A disabled canvas hides its subtree; an overriding one is drawn in its own turn.
        if (!nested->IsEnabled() || nested->SortingCanvas() == nested) return;
    }
    const float outerAlpha = walk.alpha;
    walk.alpha *= OwnAlpha(object);
    if (walk.alpha <= 0.0f) {
        walk.alpha = outerAlpha;  // nothing below a fully faded group can show
        return;
    }
    DrawList& out = *walk.out;
    const int contentClips = PushContentClips(object, walk);
    const std::size_t afterContentClips = out.Size();

    const Mask* mask = object.GetComponent<Mask>();
    const Graphic* hiddenMaskGraphic =
        mask != nullptr && mask->IsEnabled() && !mask->ShowMaskGraphic() ? mask->MaskGraphic() : nullptr;
    for (const Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsEnabled() && graphic != hiddenMaskGraphic) EmitGraphic(*graphic, world, walk.alpha, out);
    EmitParticles(object, world, walk.alpha, out);

    const int childClips = PushChildClips(object, world, walk);
    const std::size_t afterChildClips = out.Size();
    const std::size_t viewCount = walk.views.size();
    for (const ScrollRect* view : object.GetComponents<ScrollRect>())
        if (view->IsEnabled()) walk.views.push_back(view);
    for (const auto& child : object.Children())
        Visit(*child, world * child->GetRectTransform()->LocalMatrix(), walk);
    walk.views.resize(viewCount);
    CloseClips(out, afterChildClips, childClips);
    CloseClips(out, afterContentClips, contentClips);
    walk.alpha = outerAlpha;
}

void CanvasWalker::CloseClips(DrawList& out, std::size_t mark, int count) {
    if (out.Size() == mark) {
        out.Truncate(mark - static_cast<std::size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i) out.Pop();
}

int CanvasWalker::PushContentClips(const GameObject& object, Walk& walk) {
    int pushed = 0;
    for (const ScrollRect* view : walk.views) {
        const RectTransform* content = view->Content();
        const RectTransform* viewport = view->Viewport();
        if (content == nullptr || viewport == nullptr || content->GetGameObject() != &object) continue;
        walk.out->PushClip(viewport->LocalToWorld(), viewport->GetRect());
        ++pushed;
    }
    return pushed;
}

int CanvasWalker::PushChildClips(const GameObject& object, const Affine2D& world, Walk& walk) {
    int pushed = 0;
    const RectTransform* rect = object.GetRectTransform();
    for (const Mask* mask : object.GetComponents<Mask>()) {
        const Graphic* graphic = mask->MaskGraphic();
        if (!mask->IsEnabled() || graphic == nullptr) continue;
        // An image clips to its sprite's shape, any other graphic to its rectangle.
        const auto* image = dynamic_cast<const Image*>(graphic);
        if (image != nullptr && image->GetSprite())
            walk.out->PushMask(world, image->DrawRect(), image->GetSprite());
        else
            walk.out->PushClip(world, rect->GetRect());
        ++pushed;
    }
    for (const RectMask2D* clip : object.GetComponents<RectMask2D>()) {
        if (!clip->IsEnabled()) continue;
        walk.out->PushClip(world, rect->GetRect());
        ++pushed;
    }
    return pushed;
}

void CanvasWalker::EmitGraphic(const Graphic& graphic, const Affine2D& world, float alpha, DrawList& out) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        EmitImage(*image, world, alpha, out);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
        EmitRawImage(*raw, world, alpha, out);
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        EmitText(*text, world, alpha, out);
}

void CanvasWalker::EmitParticles(const GameObject& object, const Affine2D& world, float alpha, DrawList& out) {
    for (const UIParticle* effect : object.GetComponents<UIParticle>()) {
        if (!effect->IsEnabled()) continue;
        const auto& texture = effect->Settings().Texture ? effect->Settings().Texture : SoftDot();
        for (const UIParticle::Particle& particle : effect->Particles()) {
            if (particle.Size <= 0.0f) continue;
            const float half = particle.Size * 0.5f;
            out.AddImage(world, {particle.Position.x - half, particle.Position.y - half, particle.Size, particle.Size},
                         texture, WithAlpha(particle.Tint, alpha));
        }
    }
}

}  // namespace hueleaf
