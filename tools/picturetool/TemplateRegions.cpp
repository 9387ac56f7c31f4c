/*
 * Stamps each region's thresholded mask into one grid of owner numbers in manifest order, so a
 * later region overwrites the earlier ones it covers.
 */
#include "tools/picturetool/TemplateRegions.h"

#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

namespace {

// A pixel belongs to a region when the region covers at least half of it.
constexpr std::uint8_t kOwnedCoverage = 128;

}  // namespace

RegionMap TemplateRegions::Map(const PictureManifest& manifest, const std::vector<PixelBuffer>& sprites) {
    if (sprites.size() != manifest.Regions.size() + 1)
        throw ToolError(manifest.MiniaturePack.string(), "does not match its manifest");
    RegionMap map;
    map.Subject = manifest.Source;
    // Division rounding up, so a partial last cell keeps its pixel: canvas 10 at factor 4 gives 9
    // / 4 + 1 = 3.
    map.Width = map.Height = (manifest.Canvas - 1) / manifest.MiniatureFactor + 1;
    // 0 marks a pixel without an owner; region i is stored as i + 1, so its name is Names[owner -
    // 1].
    map.Owners.assign(static_cast<std::size_t>(map.Width) * map.Height, 0);
    for (std::size_t i = 0; i < manifest.Regions.size(); ++i) {
        const auto& box = manifest.Regions[i].MiniBox;
        map.Names.push_back(manifest.Regions[i].Element);
        for (int y = 0; y < box[3] && y < sprites[i].height; ++y)
            for (int x = 0; x < box[2] && x < sprites[i].width; ++x)
                if (sprites[i].AlphaAt(x, y) >= kOwnedCoverage)
                    map.Owners[static_cast<std::size_t>(box[1] + y) * map.Width + box[0] + x] = static_cast<std::uint16_t>(i + 1);
    }
    return map;
}

}  // namespace hueleaf::tools
