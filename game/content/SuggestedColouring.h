#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"
#include "game/content/ColorGroupConfig.h"
#include "game/content/PictureManifest.h"

namespace hueleaf {

// The colouring a picture is designed to have: a numbered palette of the palette's own shades
// and the number of each region. Kept beside the picture's template as "<slug>.colouring.json"
// (written by the picture tool), so a picture without one is just a picture without one.
//
//   {"source": "princess/ball-gown",
//    "palette": [{"number": 1, "group": 12, "shade": 5}, ...],
//    "regions": [{"element": "sky", "number": 1}, ...]}
//
// The file is read as outside input: it may be damaged or stale after the picture changed, and
// Read refuses it then, saying what is wrong, rather than number a region with a colour that is
// not there.
struct SuggestedColouring {
    static constexpr std::size_t kMaxPalette = 16;
    // Far beyond any real suggestion (a 120-region picture writes about 6 kB).
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;

    // One numbered colour, painted as its group paints.
    struct Entry {
        std::int32_t Group = 0;
        int Shade = 0;
        ::hueleaf::Color Color = ::hueleaf::Color::White();
        ::hueleaf::ColorType Type = ::hueleaf::ColorType::Normal;
        ::hueleaf::OverlayType OverlayType = ::hueleaf::OverlayType::Normal;
    };

    std::vector<Entry> Palette;  // number n is Palette[n - 1]
    std::vector<int> Numbers;    // per region of the template, in drawing order, 1 to Palette.size()

    // "<dir>/<slug>.colouring.json" for the template "<dir>/<slug>.json".
    [[nodiscard]] static std::filesystem::path FileFor(const std::filesystem::path& manifestFile);

    // Reads the suggestion for `manifest` and checks it against the template's regions and the
    // colour groups; throws CatalogueError naming the file and the problem.
    [[nodiscard]] static SuggestedColouring Read(const std::filesystem::path& file, const PictureManifest& manifest,
                                                 const std::vector<ColorGroupConfig>& groups);
};

}  // namespace hueleaf
