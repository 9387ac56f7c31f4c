#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

class Image;
class UIGradient;

// The swatch of the current colour, drawn the way the current group paints.
class SelectedColorImage : public Component {
    HUELEAF_COMPONENT(SelectedColorImage)
public:
    void ChangeColor(Color color, ColorType colorType, OverlayType overlayType);

    // Set in the layout.
    void SetParts(Image* image, Image* overlayImage, UIGradient* gradient);

private:
    Ref<Image> _image;
    Ref<Image> _overlayImage;
    Ref<UIGradient> _gradient;
    OverlayType _currentOverlayType = OverlayType::Normal;
};

}  // namespace hueleaf
