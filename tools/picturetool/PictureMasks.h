#pragma once
#include <string>
#include <vector>

#include "engine/draw/PixelBuffer.h"

namespace hueleaf::tools {

// A picture rendered at one resolution: its regions' masks in drawing order and its outline.
struct PictureMasks {
    // One drawn shape: its mask and where the mask sits on the picture's canvas (pixels,
    // top-left origin, y down, as the SVG is laid out).
    struct Placed {
        std::string Id;
        std::string Label;
        int X = 0;
        int Y = 0;
        PixelBuffer Mask;  // Alpha8; empty (0 x 0) when the shape covers no pixel
    };

    int CanvasSize = 0;
    std::vector<Placed> Regions;
    Placed Outline;
};

}  // namespace hueleaf::tools
