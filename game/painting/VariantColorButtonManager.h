#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

class VariantColorButton;

// The shade row: a fixed set of buttons recoloured for every group, and the highlight of the
// picked shade. Changing the group creates nothing.
class VariantColorButtonManager : public Component {
    HUELEAF_COMPONENT(VariantColorButtonManager)
public:
    // Set in the layout, in row order.
    std::vector<Ref<VariantColorButton>> ColorButtons;

    // Button i shows colors[i]; shades beyond the buttons are not shown. A group with fewer
    // shades than buttons is a catalogue mistake: the buttons without a shade keep theirs.
    void UpdateVariantColors(const std::vector<Color>& colors, ColorType colorType, OverlayType overlayType);
    void UpdateStateVariantColors(VariantColorButton* buttonSelected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
