#pragma once
#include <vector>

#include "engine/draw/PixelBuffer.h"
#include "game/content/PictureManifest.h"
#include "tools/colouring/RegionMap.h"

namespace hueleaf::tools {

// A built picture template as the colouring suggester sees it: its miniature masks laid out in
// drawing order into one map of which region is on top, named by their elements.
class TemplateRegions {
public:
    // `sprites` are the template's miniature pack: one mask per region, then the outline.
    [[nodiscard]] static RegionMap Map(const PictureManifest& manifest, const std::vector<PixelBuffer>& sprites);
};

}  // namespace hueleaf::tools
