#include "game/lobby/FullSizePicture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CanvasWalker.h"
#include "engine/render/Compositor.h"
#include "engine/render/FrameBuffer.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

std::unique_ptr<GameObject> FullSizePicture::ColouredCopy(const GameObject& templateRoot, const Picture& shown) {
    std::unordered_map<int, const PictureLayer*> painted;
    for (const PictureLayer* layer : shown.GetGameObject()->GetComponentsInChildren<PictureLayer>(true))
        painted.emplace(layer->Id(), layer);
    std::unique_ptr<GameObject> copy = Instantiator::CloneTemplate(templateRoot);
    for (PictureLayer* layer : copy->GetComponentsInChildren<PictureLayer>(true)) {
        const auto found = painted.find(layer->Id());
        if (found == painted.end()) continue;
        const PictureLayer& source = *found->second;
        layer->PaintColor(source.CurrentColor(), source.CurrentType(), source.CurrentOverlay());
    }
    return copy;
}

Affine2D FullSizePicture::Fit(const Rect& rect, int size) {
    const float side = static_cast<float>(size);
    const float scale = side / std::max({rect.width, rect.height, 1.0f});
    // The rectangle's centre lands on the image's.
    const Vector3 offset{side * 0.5f - scale * (rect.x + rect.width * 0.5f),
                         side * 0.5f - scale * (rect.y + rect.height * 0.5f), 0.0f};
    return Affine2D::TRS(offset, 0.0f, {scale, scale, 1.0f});
}

DrawList FullSizePicture::DrawFitted(const GameObject& root, int size) {
    DrawList list;
    CanvasWalker::BuildTree(root, Fit(root.GetRectTransform()->GetRect(), size), list);
    return list;
}

DrawList FullSizePicture::Draw(const GameObject& templateRoot, const Picture& shown, int size) {
    const std::unique_ptr<GameObject> copy = ColouredCopy(templateRoot, shown);
    return DrawFitted(*copy, size);
}

RgbImage FullSizePicture::Composite(Compositor& compositor, const DrawList& list, int size) {
    FrameBuffer frame(size, size);
    compositor.SetClearColor(Color::White());
    compositor.Invalidate();
    compositor.Composite(list, frame);
    RgbImage image;
    image.Width = size;
    image.Height = size;
    image.Pixels = frame.ReadRgb(frame.Bounds());
    return image;
}

}  // namespace hueleaf
