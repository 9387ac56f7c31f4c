#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

// One colour group of the palette: its button, how its shades paint, and the shades themselves.
struct ColorGroupConfig {
    std::int32_t ID = 0;
    // Shown on the group's palette button.
    std::string ColorName;
    // The group's representative colour (a descriptor; painting uses the shades).
    ::hueleaf::Color Color = ::hueleaf::Color::White();
    ::hueleaf::ColorType Type = ::hueleaf::ColorType::Normal;
    // The texture used when Type is Overlay.
    ::hueleaf::OverlayType OverlayType = ::hueleaf::OverlayType::Normal;
    // The shades offered when the group is picked, in button order.
    std::vector<::hueleaf::Color> VariantColors;

    // Appends one opaque shade per tab-separated hexadecimal cell of `colorHex` (as copied from a
    // spreadsheet row); a cell that cannot be read appends black.
    void LoadColor(const std::string& colorHex);
};

}  // namespace hueleaf
