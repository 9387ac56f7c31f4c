#pragma once
#include "tools/picturetool/PictureMasks.h"

namespace hueleaf::tools {

class SvgPicture;

// Renders a picture's regions (white, anti-aliased coverage, each trimmed to its box) and its
// outline (ink coverage, with the lines that later regions cover hidden) at one resolution.
class PictureRasterizer {
public:
    // 2048 pixels across the 1000-unit picture: a picture filling the colouring screen
    // (about 1000 reference pixels) is still drawn 1:1 at twice that zoom.
    static constexpr int kCanvasSize = 2048;

    [[nodiscard]] static PictureMasks Rasterize(const SvgPicture& picture, int canvasSize = kCanvasSize);
};

}  // namespace hueleaf::tools
