// Every shipped picture's suggested colouring, read as the game reads it, keeps the suggester's
// rules on the picture's real regions: a suggestion edited by hand, or left behind when its
// picture changed, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/content/CatalogueLoader.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/PicturePack.h"
#include "game/content/SuggestedColouring.h"
#include "tools/colouring/ColourDistance.h"
#include "tools/colouring/ColouringSuggester.h"
#include "tools/colouring/RegionGraph.h"
#include "tools/picturetool/TemplateRegions.h"

namespace hueleaf::tools {
namespace {

// Packs a float colour into 0xRRGGBB, the form ColourDistance takes. Each channel is clamped to
// 0..1 before scaling, so none can spill into another's bits; 0.5 becomes 127.5, which lround
// takes to 128 (0x80).
std::uint32_t Rgb(const Color& c) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

std::vector<std::filesystem::path> ShippedManifests(const std::filesystem::path& pictures) {
    std::vector<std::filesystem::path> manifests;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
        const std::string name = entry.path().filename().string();
        // The extension alone is not enough: a file with ".colouring." in its name is JSON too,
        // and would otherwise be read as a picture manifest.
        if (entry.path().extension() == ".json" && name.find(".colouring.") == std::string::npos)
            manifests.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting lets failures come out in the same order on
    // each run.
    std::sort(manifests.begin(), manifests.end());
    return manifests;
}

TEST(ShippedSuggestionsTest, EveryShippedPictureHasASuggestionThatKeepsTheRules) {
    const std::filesystem::path assets = std::getenv("HUELEAF_ASSETS");
    const auto groups = CatalogueLoader::LoadColorGroups(assets / "catalogues" / "colors.json")->Configs;
    const std::vector<std::filesystem::path> manifests = ShippedManifests(assets / "pictures");
    // With no manifests the loop below would check nothing and the test would pass, so too small a
    // number stops it here.
    ASSERT_GE(manifests.size(), 30u) << "the shipped pictures are built";
    for (const auto& file : manifests) {
        SCOPED_TRACE(file.string());
        const PictureManifest manifest = PictureManifest::Read(file);
        const SuggestedColouring colouring = SuggestedColouring::Read(SuggestedColouring::FileFor(file), manifest, groups);
        EXPECT_GE(colouring.Palette.size(), ColouringSuggester::kMinPalette);
        EXPECT_LE(colouring.Palette.size(), ColouringSuggester::kMaxPalette);
        const RegionMap map = TemplateRegions::Map(manifest, PicturePack::Read(manifest.MiniaturePack));
        const RegionGraph graph(map);
        const auto colour = [&](std::size_t region) {
            // Numbers count from 1, so a region numbered 1 has the colour at Palette[0].
            return Rgb(colouring.Palette[static_cast<std::size_t>(colouring.Numbers[region] - 1)].Color);
        };
        for (std::size_t a = 0; a < graph.Count(); ++a) {
            if (graph.AreaShare(a) >= ColouringSuggester::kBackgroundShare) {
                EXPECT_GE(ColourDistance::Lightness(colour(a)), ColouringSuggester::kBackgroundLightness)
                    << map.Names[a] << " is a background";
            }
            for (std::size_t b : graph.Neighbours(a)) {
                // Touching regions of one class are one part and share a number. Their colours
                // then differ by 0, so the distance rule can apply only between classes.
                if (graph.Classes()[a] == graph.Classes()[b]) {
                    EXPECT_EQ(colouring.Numbers[a], colouring.Numbers[b]) << map.Names[a] << " and " << map.Names[b] << " are one part";
                } else {
                    // The suggester settles for the least clash when no candidate is clear of all
                    // neighbours; a suggestion made that way fails here.
                    EXPECT_GE(ColourDistance::Between(colour(a), colour(b)), ColouringSuggester::kClearDifference)
                        << map.Names[a] << " touches " << map.Names[b];
                }
            }
        }
    }
}

}  // namespace
}  // namespace hueleaf::tools
