#pragma once
#include <string>

#include "engine/draw/PixelBuffer.h"

namespace hueleaf::tools {

// Renders a whole SVG (an overlay tile) into a square full-colour image, premultiplied ARGB as
// the game draws it.
class TextureRasterizer {
public:
    [[nodiscard]] static PixelBuffer Rasterize(const std::string& file, int size);
};

}  // namespace hueleaf::tools
