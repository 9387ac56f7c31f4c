#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

// One paintable region of a picture: a button that reports taps through one event shared by all
// layers, and the colour it was last painted with.
class PictureLayer : public Component {
    HUELEAF_COMPONENT(PictureLayer)
public:
    // Raised with the layer's id when any layer of any picture is tapped.
    static Event<int> onClick;

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] Color CurrentColor() const { return _currentColor; }
    [[nodiscard]] ColorType CurrentType() const { return _currentColorType; }
    [[nodiscard]] OverlayType CurrentOverlay() const { return _currentOverlayType; }

    // Whether the player's paint is on it (LayerColouring's rule).
    [[nodiscard]] bool IsColoured() const;

    // Records the colour and type (whatever the type's value) and shows them.
    void PaintColor(Color color, ColorType colorType, OverlayType overlay);
    // Whether the region takes taps; taps count only on pixels of the region's shape.
    void SetEnable(bool isEnable);
    // Raises onClick with this layer's id.
    void OnClick();
    // Authoring-time set-up of one region: button, mask, "Overlay" child and gradient.
    void Generate(int id);

    // The region's own parts, for the picture's owners and tests.
    [[nodiscard]] Button* GetButton() const { return _button.Get(); }
    [[nodiscard]] Image* GetOverlayImage() const { return _currentOverlayImage.Get(); }
    [[nodiscard]] UIGradient* GetGradient() const { return _currentGradient.Get(); }

    void DescribeState(StateWriter& writer) const override;

protected:
    // The button's press reaches OnClick only while the layer is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t _id = 0;
    Ref<Button> _button;
    Ref<Image> _currentOverlayImage;
    Ref<UIGradient> _currentGradient;
    Color _currentColor = Color::White();
    ColorType _currentColorType = ColorType::Normal;
    OverlayType _currentOverlayType = OverlayType::Normal;
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
