#pragma once
#include <cstdint>
#include <vector>

#include "tools/colouring/RegionMap.h"

namespace hueleaf::tools {

class RegionGraph;

// A suggested colouring: a palette of the game's own colours and a number per region.
struct Suggestion {
    struct Entry {
        int Group = 0;  // the colour group's id
        int Shade = 0;  // index into its shades
        std::uint32_t Rgb = 0;
    };
    std::vector<Entry> Palette;  // number n is Palette[n - 1]
    std::vector<int> Numbers;    // one per region, in drawing order, 1 to the palette's size
};

// Makes the suggested colouring of a picture from its regions. The rules, in order of weight:
// regions that touch and are not the same part differ clearly; regions that repeat one shape
// share a colour; a part takes the colour its name suggests where it has one; large backgrounds
// take light tints; the palette holds 6 to 16 colours (fewer only when the picture has fewer
// parts). The same input gives the same suggestion every time.
class ColouringSuggester {
public:
    static constexpr std::size_t kMinPalette = 6;
    static constexpr std::size_t kMaxPalette = 16;
    // Neighbours at least this far apart (see ColourDistance) read as different colours.
    static constexpr double kClearDifference = 15.0;
    // A region covering this share of the picture or more is a background.
    static constexpr double kBackgroundShare = 0.12;
    // ... and takes a tint at least this light (L*, see ColourDistance)
    static constexpr double kBackgroundLightness = 80.0;
    // (every colour group's lightest shade is lighter than this)

    // Throws std::invalid_argument when the map or the groups cannot be used.
    [[nodiscard]] static Suggestion Suggest(const RegionMap& map, const std::vector<ColourGroup>& groups);
};

}  // namespace hueleaf::tools
