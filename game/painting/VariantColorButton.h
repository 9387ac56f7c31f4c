#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

class Button;
class Image;
class Sprite;
class UIGradient;

// One shade button of the palette. It shows its shade the way the current group paints, so what
// the player picks looks like what lands on the picture.
class VariantColorButton : public Component {
    HUELEAF_COMPONENT(VariantColorButton)
public:
    // Raised when any shade button is pressed or clicked by code.
    static inline Event<VariantColorButton*> Clicked;

    [[nodiscard]] ::hueleaf::Color Color() const { return _color; }

    // Click sound, a short vibration, then the pick is announced.
    void OnClick();
    // Shows the shade painted as `colorType`; only the three known types change the shade kept.
    void ChangeColor(::hueleaf::Color color, ColorType colorType, OverlayType overlayType);
    void HighLight();
    void Normalize();
    [[nodiscard]] bool IsHighlighted() const;

    // Set in the layout.
    void SetColor(::hueleaf::Color color) { _color = color; }
    void SetSprites(std::shared_ptr<const Sprite> selected, std::shared_ptr<const Sprite> normal);
    void SetParts(UIGradient* gradient, Image* overlayImage);

    void DescribeState(StateWriter& writer) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ::hueleaf::Color _color = ::hueleaf::Color::White();
    std::shared_ptr<const Sprite> _selectedSprite;
    std::shared_ptr<const Sprite> _normalSpirte;
    Ref<UIGradient> _gradient;
    Ref<Image> _overlayImage;
    Ref<Button> _button;
    Ref<Image> _image;
    OverlayType _currentOverlayType = OverlayType::Normal;
    bool _isHighlighted = false;
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
