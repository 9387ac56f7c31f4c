#pragma once
#include "game/linework/GreyImage.h"

namespace hueleaf {

// Resizes a grey image: an area average when it shrinks (every source pixel counts, so thin
// lines stay visible), linear interpolation when it grows.
class GreyResampler {
public:
    GreyResampler() = delete;

    [[nodiscard]] static GreyImage Resize(const GreyImage& image, int width, int height);
};

}  // namespace hueleaf
