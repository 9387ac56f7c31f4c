#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Whether a page is a photo rather than a drawing, judged by what it looks like, not by how many
// regions it would make: line art is paper and ink with sharp edges between them; a photo has
// soft shades away from any edge, or grain everywhere, or more dark than light.
class PhotoLook {
public:
    PhotoLook() = delete;

    // The image is looked at no larger than this (and no larger than it came): the grain and
    // edges of a photo show at any size, and a small icon blown up to the page is not soft.
    static constexpr int kLookSide = 512;

    struct Verdict {
        double Soft = 0;   // share of the image in shades between paper and ink, not next to an edge
        double Ink = 0;    // share of the image that is ink
        int Grain = 0;     // median brightness step between neighbours, of 255
        [[nodiscard]] bool IsPhoto() const;
    };

    // `sourceSide`: the longer side of the image the page was fitted from.
    [[nodiscard]] static Verdict Of(const GreyImage& page, int sourceSide);
};

}  // namespace hueleaf
