/*
 * Draws a picture apart from the scene, in two stages. Draw paints a temporary clone of the
 * template with the displayed colours and walks it into a draw list, using NativeScale and Fit to
 * place it in the square. Composite then turns the list into pixels and needs no object tree,
 * which lets the two stages run on different threads.
 */
#include "game/lobby/FullSizePicture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/render/CanvasWalker.h"
#include "engine/render/Compositor.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Image.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

// Layers are matched by id, not by position in the tree. If two layers of the shown picture share
// an id, emplace keeps the first.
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

// Looks at direct children only and takes the largest ratio, so the most detailed sprite decides:
// 2048 pixels over 1000 units gives 2.048.
float FullSizePicture::NativeScale(const GameObject& root) {
    float scale = 0.0f;
    for (const auto& child : root.Children()) {
        const Image* image = child->GetComponent<Image>();
        const float width = child->GetRectTransform()->GetRect().width;
        if (image != nullptr && image->GetSprite() && width > 0.0f)
            scale = std::max(scale, static_cast<float>(image->GetSprite()->Width()) / width);
    }
    return scale;
}

Affine2D FullSizePicture::Fit(const Rect& rect, float scale, int size) {
    const float side = static_cast<float>(size);
    // The floor of 1 keeps an empty rectangle from dividing by zero.
    const float fitting = side / std::max({rect.width, rect.height, 1.0f});
    const float fitted = scale > 0.0f ? std::min(scale, fitting) : fitting;
    // Centred, with the rectangle's corner on a whole pixel: at the native scale every sprite
    // then lands on the pixel grid and is copied, not resampled.
    const float left = std::round((side - fitted * rect.width) * 0.5f);
    const float bottom = std::round((side - fitted * rect.height) * 0.5f);
    // Subtracting the scaled corner moves it to (left, bottom). With x = -500, width 1000 and
    // scale 2.048 in 2048 pixels, left is 0 and the shift 1024, so x = -500 lands on pixel 0.
    return Affine2D::TRS({left - fitted * rect.x, bottom - fitted * rect.y, 0.0f}, 0.0f, {fitted, fitted, 1.0f});
}

DrawList FullSizePicture::DrawFitted(const GameObject& root, int size) {
    DrawList list;
    CanvasWalker::BuildTree(root, Fit(root.GetRectTransform()->GetRect(), NativeScale(root), size), list);
    return list;
}

DrawList FullSizePicture::Draw(const GameObject& templateRoot, const Picture& shown, int size) {
    // The copy must live until the walk is finished; it is destroyed on return.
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
