#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/PictureTemplateWriter.h"
#include "game/linework/LineArtRegions.h"

namespace hueleaf {

// The picture template of a segmented page, in the form the picture tool writes: the page
// centred on a square canvas, one anti-aliased mask per region (the masks of neighbouring regions
// add up to full cover, so no seam shows), and the outline from the page's own lines.
class LineArtTemplate {
public:
    LineArtTemplate() = delete;

    static constexpr int kCanvas = 2048;
    static constexpr double kUnits = 1000.0;
    static constexpr const char* kInk = "1E1E1E";

    struct Masks {
        std::vector<PictureTemplateWriter::Placed> Regions;
        PictureTemplateWriter::Placed Outline;
    };

    // The page must fit the canvas.
    [[nodiscard]] static Masks MasksOf(const LineArtRegions& regions, int canvas = kCanvas);
    static void Write(const Masks& masks, const std::filesystem::path& folder, const std::string& name,
                      const std::string& source);
};

}  // namespace hueleaf
