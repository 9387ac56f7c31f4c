#pragma once
#include <vector>

#include "game/linework/GreyImage.h"

namespace hueleaf {

// How much darker than the paper around it each pixel is, as a share of the paper's brightness:
// the paper is the mean of the square around the pixel, so uneven light and grey paper read the
// same as white.
class PaperContrast {
public:
    PaperContrast() = delete;

    // Ink is at least this much darker than its paper, or darker than kSurelyInk whatever surrounds
    // it (the inside of a large black shape).
    static constexpr float kInk = 0.25f;
    static constexpr int kSurelyInk = 80;

    // Per pixel, 0 (paper or lighter) to 1 (black), against the mean of the square of `radius`.
    [[nodiscard]] static std::vector<float> Darkness(const GreyImage& image, int radius);
    // The radius that suits a page of this size.
    [[nodiscard]] static int RadiusFor(const GreyImage& image);
};

}  // namespace hueleaf
