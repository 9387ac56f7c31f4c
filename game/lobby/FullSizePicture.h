#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"
#include "platform/RgbImage.h"

namespace hueleaf {

class Compositor;
class GameObject;
class Picture;

// A picture drawn on its own into a square image, from its full-size template with the colours
// of a picture on display: every layer's colour, gradient and texture as the layers draw them,
// the outline over them, and white paper wherever the picture draws nothing (the margin of its
// page around the outline too). No frame, card or screen background is in it, and the scene on
// screen is neither read nor changed.
//
//   DrawList list = FullSizePicture::Draw(*config.Template.Get(), shown, FullSizePicture::kSize);
//   Compositor compositor;
//   RgbImage image = FullSizePicture::Composite(compositor, list, FullSizePicture::kSize);
class FullSizePicture {
public:
    FullSizePicture() = delete;

    // Pixels across (and down) an exported picture.
    static constexpr int kSize = 2048;

    // A copy of `templateRoot` outside every scene with each layer painted as the layer of the
    // same id in `shown` (layers `shown` lacks stay as the template has them).
    [[nodiscard]] static std::unique_ptr<GameObject> ColouredCopy(const GameObject& templateRoot, const Picture& shown);
    // Pixels per layout unit at which the picture's own sprites are drawn one to one (the full
    // template's page of 1000 units is 2048 pixels across); 0 for a tree without sprites.
    [[nodiscard]] static float NativeScale(const GameObject& root);
    // Own space of a picture root with rectangle `rect` to pixels of a `size` x `size` image
    // (origin lower left, y up): drawn at `scale` pixels per unit, or smaller when it would not
    // fit (or fitted, for a scale of 0), centred, its aspect kept.
    [[nodiscard]] static Affine2D Fit(const Rect& rect, float scale, int size);
    // The drawing of `root` at its native scale in a `size` x `size` square: the full template
    // fills the square as its page does, the paper's margin around the outline included.
    [[nodiscard]] static DrawList DrawFitted(const GameObject& root, int size);
    // Both steps above: what Composite draws. Main thread only (it reads the object trees).
    [[nodiscard]] static DrawList Draw(const GameObject& templateRoot, const Picture& shown, int size);
    // Draws `list` on white paper into a new `size` x `size` image. Touches no object, so it may
    // run on any thread, given a compositor no other thread uses.
    [[nodiscard]] static RgbImage Composite(Compositor& compositor, const DrawList& list, int size);
};

}  // namespace hueleaf
