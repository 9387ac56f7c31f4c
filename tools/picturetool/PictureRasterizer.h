#pragma once
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace hueleaf::tools {

class SvgPicture;

// One drawn shape: its mask and where the mask sits on the picture's canvas (pixels, top-left
// origin, y down, as the SVG is laid out).
struct PlacedMask {
    std::string Id;
    std::string Label;
    int X = 0;
    int Y = 0;
    PixelBuffer Mask;  // Alpha8; empty (0 x 0) when the shape covers no pixel
};

struct PictureMasks {
    int CanvasSize = 0;
    std::vector<PlacedMask> Regions;  // drawing order
    PlacedMask Outline;
};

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
