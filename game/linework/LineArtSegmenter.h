#pragma once
#include "game/linework/GreyImage.h"
#include "game/linework/LineArtRegions.h"

namespace hueleaf {

// Turns a grey page of line art into regions that a fill can never leak out of.
//
// Ink is what is clearly darker than the paper around it (a local mean, so uneven lighting or a
// grey scan still works). Ink specks are dropped. Gaps in the lines up to `gap` pixels wide are
// closed: regions start only where the paper is more than half a gap from any ink, so a gap's
// paper holds no start and is shared out between the regions on both sides; they never join
// across a line. Paper pockets too small to hold a start become part of the lines; regions too
// small to tap join their largest neighbour.
class LineArtSegmenter {
public:
    LineArtSegmenter() = delete;

    // More regions than this before the small ones are joined: a photograph, not line art.
    static constexpr int kMostSmallRegions = 400;
    // More than this after joining: too many to colour.
    static constexpr int kMostRegions = 1000;

    // Throws LineArtError when the page has no lines, no paper, or far too many regions.
    [[nodiscard]] static LineArtRegions Segment(const GreyImage& page, double gap);

    // The gap limit for a page fitted from an image `sourceSide` pixels on its longer side: six
    // pixels of the image or 1/256 of the page, whichever is wider on the page.
    [[nodiscard]] static double GapFor(int pageSide, int sourceSide);
};

}  // namespace hueleaf
