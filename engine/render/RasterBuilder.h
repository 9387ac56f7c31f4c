#pragma once
#include <cairo.h>

#include "engine/render/Raster.h"
#include "engine/render/RasterKey.h"

namespace hueleaf {

// Makes the rasters the cache keeps: one sprite level resampled once, with cairo's good filter,
// to exactly the pixels the frame needs, with its tint or gradient applied, and no wider than
// the part that is not see-through.
class RasterBuilder {
public:
    // A sprite (its level `source`, or none for an opaque quad) drawn over the unit square mapped
    // by `quad` (translation below one pixel), as an alpha shape, a tinted colour picture or a
    // gradient-filled picture, depending on the key's kind.
    [[nodiscard]] static Raster Quad(const RasterKey& key, cairo_surface_t* source, const cairo_matrix_t& quad);
    // One repetition of the sprite level resampled to width x height pixels (a colour picture
    // multiplied by the key's tint, alpha included), repeating seamlessly at its edges.
    [[nodiscard]] static Raster Tile(const RasterKey& key, cairo_surface_t* source, int width, int height);

private:
    // Cuts see-through margins off a raster (worth it when they are a quarter of it or more), so
    // drawing it blends only the pixels that show; where it lands stays the same.
    static void Trim(Raster& raster);
    static void MultiplyTint(const CairoSurface& surface, const Color& tint);
    static void MultiplyGradient(const CairoSurface& surface, const RasterKey& key, const cairo_matrix_t& toUnit);
};

}  // namespace hueleaf
