#pragma once
#include "engine/core/Color.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

class Image;
class UIGradient;

// How an element shows a painted colour. Layers and the palette's shade buttons draw colours the
// same way, so what the player picks looks exactly like what gets painted.
class ColorPresentation {
public:
    ColorPresentation() = delete;

    // Shows `color` painted as `type` on `baseImage`, using `gradient` for two-tone fills and
    // `overlayImage` for textured ones. `rememberedKind` is the overlay kind whose texture the
    // overlay image holds; it changes (and the texture is looked up) only when an overlay fill
    // asks for a different kind. Types outside the known ones just hide gradient and overlay.
    static void Present(Image& baseImage, UIGradient& gradient, Image& overlayImage, OverlayType& rememberedKind,
                        Color color, ColorType type, OverlayType overlay);
};

}  // namespace hueleaf
