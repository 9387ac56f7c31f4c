#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Takes the grain out of a scanned or photographed page before anything is called ink, so that
// grain is never taken for specks or broken lines. A clean page is left exactly as it is.
class GreyDenoiser {
public:
    GreyDenoiser() = delete;

    // The grain of a page: the median brightness step between neighbouring pixels (0 on clean art,
    // where most neighbours are the same paper).
    [[nodiscard]] static int Grain(const GreyImage& image);
    // A grainy page through a 3 x 3 median (keeps lines and their edges); a clean one as it is.
    [[nodiscard]] static GreyImage Clean(const GreyImage& image);
};

}  // namespace hueleaf
