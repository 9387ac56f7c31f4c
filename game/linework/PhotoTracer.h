#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Makes a colouring page of a photo: the photo is smoothed keeping its edges (EdgeSmoother), its
// edges found by a difference of Gaussians, then it is cut into patches of like shade that are
// joined (ShadeMerger), across the weakest edges first, until a child's number of regions is left;
// the borders between them are drawn as clean black lines on white paper.
class PhotoTracer {
public:
    PhotoTracer() = delete;

    // How many regions the page may have: three steps, from a few big ones to many.
    enum class Detail { Low, Medium, High };
    [[nodiscard]] static int BudgetOf(Detail detail);

    // A page of lines the size of `photo`, ready to be split into regions as any drawing.
    [[nodiscard]] static GreyImage Trace(const GreyImage& photo, Detail detail);
};

}  // namespace hueleaf
