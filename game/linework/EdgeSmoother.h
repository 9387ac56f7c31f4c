#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Smooths a photo while keeping its edges: each pass replaces a pixel by the mean of the 5 x 5
// around it, weighted by nearness and by likeness of brightness (a bilateral filter), so skin,
// sky and walls go flat and the edges between them stay sharp.
class EdgeSmoother {
public:
    EdgeSmoother() = delete;

    [[nodiscard]] static GreyImage Smooth(const GreyImage& image, int passes);
    // The image through a Gaussian of deviation `sigma` pixels (separable), as floats.
    [[nodiscard]] static std::vector<float> Blur(const GreyImage& image, double sigma);
};

}  // namespace hueleaf
