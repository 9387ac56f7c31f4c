#pragma once
#include <cstdint>
#include <string>

#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

// The paint of one layer of a picture, as saved.
struct LayerData {
    std::int32_t ID = 0;
    // Base colour as RRGGBB text.
    std::string Color;
    hueleaf::ColorType ColorType = hueleaf::ColorType::Normal;
    hueleaf::OverlayType OverlayType = hueleaf::OverlayType::Normal;

    friend bool operator==(const LayerData&, const LayerData&) = default;
};

}  // namespace hueleaf
