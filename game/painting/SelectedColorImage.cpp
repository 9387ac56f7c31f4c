/*
 * Passes a colour, its type and its overlay to ColorPresentation, which draws them on the parts
 * given by SetParts.
 */
#include "game/painting/SelectedColorImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/painting/ColorPresentation.h"

namespace hueleaf {

// With any part missing nothing is drawn, and the colour is not kept for a later call.
void SelectedColorImage::ChangeColor(Color color, ColorType colorType, OverlayType overlayType) {
    if (_image && _gradient && _overlayImage)
        ColorPresentation::Present(*_image, *_gradient, *_overlayImage, _currentOverlayType, color, colorType, overlayType);
}

void SelectedColorImage::SetParts(Image* image, Image* overlayImage, UIGradient* gradient) {
    _image = image;
    _overlayImage = overlayImage;
    _gradient = gradient;
}

}  // namespace hueleaf
