#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Whether a page is a photo rather than a drawing, judged by what it looks like, not by how many
// regions it would make: line art is paper and ink with sharp edges between them; a photo has
// soft shades away from any line, or grain everywhere, or more dark than light.
class PhotoLook {
public:
    PhotoLook() = delete;

    // Grain is looked for no larger than this (and no larger than the image came): a photo's
    // shows at any size, and a page blown up from a small image has none.
    static constexpr int kGrainSide = 512;
    // Shades are looked for no larger than this.
    static constexpr int kShadeSide = 1024;

    struct Verdict {
        double Soft = 0;  // share of the page in shades between paper and ink, not beside ink
        double Ink = 0;   // share of the page that is ink
        int Grain = 0;    // median brightness step between neighbours, of 255
        [[nodiscard]] bool IsPhoto() const;
    };

    // `page` as fitted from an image `sourceSide` pixels on its longer side, and the same with
    // its grain taken out (GreyDenoiser::Clean).
    [[nodiscard]] static Verdict Of(const GreyImage& page, const GreyImage& clean, int sourceSide);
};

}  // namespace hueleaf
