/*
 * Draws sprite levels through cairo into pixel-sized rasters, then edits the premultiplied pixels
 * directly for tints and gradients. Quad handles a sprite placed by a matrix: it sizes the
 * surface, paints, colours, tests for opacity and trims. Tile resamples one whole repetition and
 * keeps its full size. Direct pixel access sits between a cairo flush and a mark-dirty call, so
 * cairo and the byte loops agree on the contents.
 */
#include "engine/render/RasterBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/CommandGeometry.h"

namespace hueleaf {

namespace {

struct Box {
    double left, top, right, bottom;
};

// Maps the four corners and takes their extremes, which also holds for rotated or skewed quads.
// The reversed starting values make the first corner replace every side.
Box UnitSquareBounds(const cairo_matrix_t& m) {
    Box box{1e30, 1e30, -1e30, -1e30};
    for (double u : {0.0, 1.0})
        for (double v : {0.0, 1.0}) {
            double x = u, y = v;
            cairo_matrix_transform_point(&m, &x, &y);
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

// Rounds to nearest by adding 0.5 before truncating, and clamps first because converting an
// out-of-range float to a byte is undefined. 255 at factor 1.5 gives 383, stored as 255.
std::uint8_t Scale8(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(std::clamp(value * factor + 0.5f, 0.0f, 255.0f));
}

bool IsAlphaOnly(cairo_surface_t* source) {
    return source != nullptr && cairo_image_surface_get_format(source) == CAIRO_FORMAT_A8;
}

// Reads four bytes per pixel, so the surface must be ARGB32; Quad tests `shape` first for that
// reason.
bool EveryPixelOpaque(const CairoSurface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(surface.Data() + static_cast<std::size_t>(y) * surface.Stride());
        for (int x = 0; x < surface.Width(); ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

Raster RasterBuilder::Quad(const RasterKey& key, cairo_surface_t* source, const cairo_matrix_t& quad) {
    const Box box = UnitSquareBounds(quad);
    Raster raster;
    raster.originX = static_cast<int>(std::floor(box.left));
    raster.originY = static_cast<int>(std::floor(box.top));
    // Rounds outwards so partly covered edge pixels have room: sides at 0.3 and 10.2 give origin 0
    // and width 11. A quad collapsed to nothing still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(box.right)) - raster.originX);
    const int height = std::max(1, static_cast<int>(std::ceil(box.bottom)) - raster.originY);
    const bool shape = key.kind == RasterKey::Kind::Shape;
    raster.surface = CairoSurface(shape ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, width, height);
    if (!raster.surface.Valid()) return raster;

    cairo_t* cr = cairo_create(raster.surface.Get());
    // Moves the quad so that the origin pixel becomes the surface's (0, 0). The fraction of a
    // pixel stays in the translation and shapes the edge coverage.
    cairo_matrix_t toRaster = quad;
    toRaster.x0 -= raster.originX;
    toRaster.y0 -= raster.originY;
    cairo_set_matrix(cr, &toRaster);
    cairo_rectangle(cr, 0.0, 0.0, 1.0, 1.0);
    if (source == nullptr) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_fill(cr);
    } else {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
        // A cairo pattern matrix maps from drawing space to the pattern, hence unit square to
        // level pixels and not the reverse.
        const cairo_matrix_t toLevel = CommandGeometry::UnitToLevel(key.uv, cairo_image_surface_get_width(source),
                                                   cairo_image_surface_get_height(source));
        cairo_pattern_set_matrix(pattern, &toLevel);
        // Samples past the level's border repeat its edge pixels; otherwise the filter would blend
        // clear pixels in and soften the quad's edges.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        if (IsAlphaOnly(source) && !shape) {
            // An alpha shape painted in colour: white through the shape, coloured afterwards.
            cairo_clip(cr);
            // cairo_mask paints wherever the clip allows, and a padded pattern has no end, so the
            // clip is what confines the white to the quad.
            cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
            cairo_mask(cr, pattern);
        } else {
            cairo_set_source(cr, pattern);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(pattern);
    }
    cairo_destroy(cr);
    cairo_surface_flush(raster.surface.Get());
    if (key.kind == RasterKey::Kind::Tinted) MultiplyTint(raster.surface, key.tint);
    if (key.kind == RasterKey::Kind::Gradient) {
        // The gradient needs the way back, from raster pixels to the unit square. A quad squashed
        // to a line has no inverse and goes without the gradient.
        cairo_matrix_t toUnit = toRaster;
        if (cairo_matrix_invert(&toUnit) == CAIRO_STATUS_SUCCESS) MultiplyGradient(raster.surface, key, toUnit);
    }
    cairo_surface_mark_dirty(raster.surface.Get());
    // Tested after colouring, since a tint or gradient can lower alpha, and before trimming, so
    // clear margins make the raster count as not opaque.
    raster.opaque = !shape && EveryPixelOpaque(raster.surface);
    // An opaque raster has nothing see-through to cut.
    Trim(raster);
    return raster;
}

// Finds the bounding box of the non-zero pixels and copies it to a smaller surface when that saves
// enough. If the smaller surface cannot be made, the raster stays as it was, which is still
// correct to draw.
void RasterBuilder::Trim(Raster& raster) {
    const CairoSurface& surface = raster.surface;
    const bool shape = cairo_image_surface_get_format(surface.Get()) == CAIRO_FORMAT_A8;
    const int width = surface.Width(), height = surface.Height();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            if (shape)
                pixel = row[x];
            else
                std::memcpy(&pixel, row + 4 * x, 4);
            if (pixel == 0) continue;
            left = std::min(left, x);
            // Rows are visited downwards, so the latest row with a visible pixel is the lowest;
            // `top` and the sides need min and max.
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) left = top = right = bottom = 0;  // nothing shows: one clear pixel is enough
    const int keptWidth = right - left + 1, keptHeight = bottom - top + 1;
    // Keeps the original when more than three quarters would remain. Of 100 x 100 pixels, a 75 x
    // 100 box is cut (30000 against 30000), a 76 x 100 box is not.
    if (static_cast<long long>(keptWidth) * keptHeight * 4 > static_cast<long long>(width) * height * 3) return;
    CairoSurface kept(shape ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, keptWidth, keptHeight);
    if (!kept.Valid()) return;
    cairo_surface_flush(kept.Get());
    const std::size_t bytesPerPixel = shape ? 1 : 4;
    for (int y = 0; y < keptHeight; ++y)
        std::memcpy(kept.Data() + static_cast<std::size_t>(y) * kept.Stride(),
                    surface.Data() + static_cast<std::size_t>(y + top) * surface.Stride() + left * bytesPerPixel,
                    keptWidth * bytesPerPixel);
    cairo_surface_mark_dirty(kept.Get());
    raster.surface = std::move(kept);
    // The origin moves by the margin removed, so the picture lands where it did: origin -2 with 5
    // columns cut becomes 3.
    raster.originX += left;
    raster.originY += top;
}

// The result takes the source's format: an alpha level gives an alpha tile with the key's tint
// left unapplied. Origin and `opaque` keep their defaults. Without a source the surface is
// returned unpainted.
Raster RasterBuilder::Tile(const RasterKey& key, cairo_surface_t* source, int width, int height) {
    Raster raster;
    raster.surface = CairoSurface(IsAlphaOnly(source) ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, std::max(1, width),
                                  std::max(1, height));
    if (!raster.surface.Valid() || source == nullptr) return raster;
    cairo_t* cr = cairo_create(raster.surface.Get());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_matrix_t toLevel;
    // Maps tile pixels to level pixels: a level 256 wide on a tile 64 wide scales by 4, so tile x
    // 10 reads level x 40.
    cairo_matrix_init_scale(&toLevel, static_cast<double>(cairo_image_surface_get_width(source)) / raster.surface.Width(),
                            static_cast<double>(cairo_image_surface_get_height(source)) / raster.surface.Height());
    cairo_pattern_set_matrix(pattern, &toLevel);
    // Sampling across the edge wraps, so the tile joins its neighbours without a seam.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(raster.surface.Get());
    if (!IsAlphaOnly(source)) MultiplyTint(raster.surface, key.tint);
    cairo_surface_mark_dirty(raster.surface.Get());
    return raster;
}

// Expects ARGB32 pixels. Colours are scaled by tint times alpha to stay premultiplied: 0xFF804020
// with a white tint at alpha 0.5 becomes 0x80402010.
void RasterBuilder::MultiplyTint(const CairoSurface& surface, const Color& tint) {
    if (tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && tint.a == 1.0f) return;
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
        for (int x = 0; x < surface.Width(); ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            // Colour channels may not exceed alpha in premultiplied pixels (tints above 1 exist).
            const std::uint32_t pa = Scale8(static_cast<std::uint8_t>(p >> 24), alpha);
            const std::uint32_t r = std::min<std::uint32_t>(pa, Scale8(static_cast<std::uint8_t>(p >> 16), tint.r * alpha));
            const std::uint32_t g = std::min<std::uint32_t>(pa, Scale8(static_cast<std::uint8_t>(p >> 8), tint.g * alpha));
            const std::uint32_t b = std::min<std::uint32_t>(pa, Scale8(static_cast<std::uint8_t>(p), tint.b * alpha));
            p = (pa << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(row + 4 * x, &p, 4);
        }
    }
}

void RasterBuilder::MultiplyGradient(const CairoSurface& surface, const RasterKey& key, const cairo_matrix_t& toUnit) {
    // Position along the gradient: the rectangle's centre is 0.5, its extreme corners 0 and 1.
    const double radians = key.gradient.angle * 3.14159265358979 / 180.0;
    // The direction is weighted by the rectangle's size because u and v run from 0 to 1. At angle
    // 0 and size 200 x 100, dx and span are 200, so u = 0.25 gives t = 0.25.
    const double dx = std::cos(radians) * key.gradientSize.x, dy = std::sin(radians) * key.gradientSize.y;
    const double span = std::abs(dx) + std::abs(dy);
    const Color& c1 = key.gradient.color1;
    const Color& c2 = key.gradient.color2;
    for (int y = 0; y < surface.Height(); ++y) {
        auto* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
        for (int x = 0; x < surface.Width(); ++x) {
            // Samples at the pixel's centre, not its corner.
            double u = x + 0.5, v = y + 0.5;
            cairo_matrix_transform_point(&toUnit, &u, &v);
            // A rectangle without size has span 0; the middle colour avoids dividing by it.
            const float t = span > 0.0 ? static_cast<float>(std::clamp(0.5 + ((u - 0.5) * dx + (v - 0.5) * dy) / span, 0.0, 1.0))
                                       : 0.5f;
            const float a = c1.a + (c2.a - c1.a) * t;
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            const std::uint32_t pa = Scale8(static_cast<std::uint8_t>(p >> 24), a);
            auto channel = [&](int shift, float from, float to) {
                // Blends the straight colours first and then multiplies by the blended alpha, as
                // premultiplied pixels need; the cap at `pa` holds for colours above 1.
                const std::uint8_t value = Scale8(static_cast<std::uint8_t>(p >> shift), (from + (to - from) * t) * a);
                return std::min<std::uint32_t>(pa, value);
            };
            const std::uint32_t r = channel(16, c1.r, c2.r);
            const std::uint32_t g = channel(8, c1.g, c2.g);
            const std::uint32_t b = channel(0, c1.b, c2.b);
            p = (pa << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(row + 4 * x, &p, 4);
        }
    }
}

}  // namespace hueleaf
