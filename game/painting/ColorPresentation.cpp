#include "game/painting/ColorPresentation.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/painting/LayerOverlayHelper.h"

namespace hueleaf {

void ColorPresentation::Present(Image& baseImage, UIGradient& gradient, Image& overlayImage, OverlayType& rememberedKind,
                                Color color, ColorType type, OverlayType overlay) {
    gradient.SetEnabled(false);
    overlayImage.SetEnabled(false);
    switch (type) {
        case ColorType::Overlay:
            baseImage.SetColor(color);
            overlayImage.SetEnabled(true);
            // The texture is looked up only when the kind changes; the same kind keeps it.
            if (overlay != rememberedKind) {
                rememberedKind = overlay;
                overlayImage.SetSprite(LayerOverlayHelper::GetOverlaySprite(overlay));
            }
            return;
        case ColorType::Gradient:
            baseImage.SetColor(Color::White());
            gradient.SetEnabled(true);
            gradient.SetColor1(color);
            gradient.SetColor2({0.5f * color.r, 0.5f * color.g, 0.5f * color.b, color.a});
            return;
        case ColorType::Normal:
            baseImage.SetColor(color);
            return;
    }
    // Any other value (say, from a hand-edited save) shows neither gradient nor texture.
}

}  // namespace hueleaf
