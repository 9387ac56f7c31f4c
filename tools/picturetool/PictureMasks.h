#pragma once
#include <vector>

#include "game/content/PictureTemplateWriter.h"

namespace hueleaf::tools {

// A picture rendered at one resolution: its regions' masks in drawing order and its outline.
struct PictureMasks {
    // One drawn shape: its mask and where it sits on the picture's canvas, as the SVG is laid out.
    using Placed = PictureTemplateWriter::Placed;

    int CanvasSize = 0;
    std::vector<Placed> Regions;
    Placed Outline;
};

}  // namespace hueleaf::tools
