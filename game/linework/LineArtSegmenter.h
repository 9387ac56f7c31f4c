#pragma once
#include "game/linework/GreyImage.h"
#include "game/linework/LineArtRegions.h"

namespace hueleaf {

// Turns a grey page of line art into regions that a fill can never leak out of.
//
// A page that looks like a photo (PhotoLook) is refused. Grain is taken out first (GreyDenoiser);
// ink is then what is clearly darker than the paper around it (PaperContrast), less specks small
// beside the page's lines. Gaps in the lines up to `Gap` pixels wide, where a line ends facing
// another (GapBridges), get a wall that only the region split sees: the outline shown is the
// page's own. Paper pockets too small to tap go to the region beside them, and every line pixel
// to the nearest region, so colour reaches under the lines.
class LineArtSegmenter {
public:
    LineArtSegmenter() = delete;

    // More regions than this are too many to colour.
    static constexpr int kMostRegions = 1000;

    struct Options {
        double Gap = 8;
        // The longer side of the image the page was fitted from, for the photo test.
        int SourceSide = 2048;
        int MostRegions = kMostRegions;
        // Past MostRegions, join the smallest regions into their neighbours instead of refusing.
        bool JoinSmallest = false;
        bool RefusePhotos = true;
    };

    // Throws LineArtError when the page has no lines, no paper, looks like a photo, or has too
    // many regions.
    [[nodiscard]] static LineArtRegions Segment(const GreyImage& page, const Options& options);

    // The gap limit for a page fitted from an image `sourceSide` pixels on its longer side: six
    // pixels of the image or 1/256 of the page, whichever is wider on the page.
    [[nodiscard]] static double GapFor(int pageSide, int sourceSide);
};

}  // namespace hueleaf
