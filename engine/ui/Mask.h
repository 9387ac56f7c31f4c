#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

class Graphic;

// Clips everything below its object to the alpha of the graphic on the same object (drawing and
// taps alike). Without a graphic on its object it clips nothing. With showMaskGraphic off the
// graphic itself is not drawn, only used as the clip shape.
class Mask final : public Component {
    HUELEAF_COMPONENT(Mask)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kMask; }
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    [[nodiscard]] Graphic* MaskGraphic() const;
    // Whether a screen point lies inside the clip shape: in the graphic's rectangle and, for an
    // image with a sprite, where the sprite is not fully transparent.
    [[nodiscard]] bool Contains(Vector2 screenPoint) const;

private:
    bool _showMaskGraphic = true;
};

}  // namespace hueleaf
