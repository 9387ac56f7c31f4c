#pragma once
#include <cairo.h>

#include <cstddef>
#include <memory>

#include "engine/render/CairoSurface.h"
#include "engine/render/PixelRect.h"

namespace hueleaf {

// What the compositor works out once per entry per frame, before comparing and drawing.
struct PreparedCommand {
    cairo_matrix_t device{};  // own space to frame pixels (y down)
    PixelRect bounds;         // frame pixels the entry's own geometry can touch
    PixelRect hides;          // Image: frame pixels it paints fully opaque, hiding what is below
    std::size_t pop = 0;      // Push entries: index of the matching Pop
    // Text: the label's mask and the map from its pixels to frame pixels.
    std::shared_ptr<const CairoSurface> textMask;
    cairo_matrix_t textToDevice{};
};

}  // namespace hueleaf
