#pragma once
#include <cstdint>
#include <vector>

#include "game/content/ColorGroupConfig.h"
#include "tools/colouring/RegionMap.h"
#include "tools/picturetool/ContactSheet.h"

namespace hueleaf::tools {

// The ways a contact sheet fills its pictures' regions.
class SheetFills {
public:
    // Soft, clearly distinct colours from a seeded sequence running on across the pictures:
    // random hue, fairly saturated, light enough for the ink to show.
    [[nodiscard]] static ContactSheet::Fill Random(std::uint32_t seed);
    // Each picture's suggested colouring, read beside its template exactly as the game reads it.
    [[nodiscard]] static ContactSheet::Fill Suggested(std::vector<ColorGroupConfig> groups);

    // The colour catalogue as the suggester read it, in the game's own terms.
    [[nodiscard]] static std::vector<ColorGroupConfig> GameGroups(const std::vector<ColourGroup>& groups);
};

}  // namespace hueleaf::tools
