/*
 * Turns a parsed picture into 8-bit coverage masks with librsvg and cairo. Rasterize loads the
 * region document once and renders each region alone into its own small surface, then renders the
 * outline document as a whole and derives the ink from its colours. Both paths end in Trim, which
 * cuts the result to its non-empty pixels and records where that box lies on the canvas. They
 * share one viewport, so region and outline positions use the same pixel grid.
 */
#include "tools/picturetool/PictureRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "tools/picturetool/SvgPicture.h"
#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

namespace {

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;
using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// Takes ownership of the error and frees it after copying the text, so the caller must not use the
// pointer again. Null is accepted.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

// Parses the document into a handle that is released through g_object_unref. A parse failure
// becomes a ToolError that names the picture's file.
Handle Load(const SvgPicture& picture, const std::string& document) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (handle == nullptr) throw ToolError(picture.File(), "cannot be rendered: " + TakeMessage(error));
    return Handle(handle, g_object_unref);
}

// Copies the alpha (or ink) of a cairo image into a tight Alpha8 buffer, trimmed to the pixels
// that are not empty; `X`/`Y` of the result are offset accordingly.
PictureMasks::Placed Trim(std::vector<std::uint8_t> coverage, int width, int height, int originX, int originY) {
    // The bounds start inverted, so the first non-empty pixel sets all four. If none is found,
    // maxX stays -1 and an empty Placed is returned, which callers recognise by a mask width of 0.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverage[static_cast<std::size_t>(y) * width + x] != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    PictureMasks::Placed placed;
    if (maxX < 0) return placed;
    // From box to canvas coordinates: with an origin of 100 and ink in columns 3 to 7, X becomes
    // 103 and the width 5.
    placed.X = originX + minX;
    placed.Y = originY + minY;
    PixelBuffer& mask = placed.Mask;
    mask.format = PixelFormat::Alpha8;
    mask.width = maxX - minX + 1;
    mask.height = maxY - minY + 1;
    mask.stride = mask.width;
    mask.bytes.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        std::memcpy(mask.bytes.data() + static_cast<std::size_t>(y) * mask.width,
                    coverage.data() + static_cast<std::size_t>(y + minY) * width + minX, static_cast<std::size_t>(mask.width));
    return placed;
}

// Measures the region first and renders just that box, which avoids a full canvas per region. Id
// and Label are left for Rasterize to fill in.
PictureMasks::Placed RenderRegion(const SvgPicture& picture, RsvgHandle* handle, const RsvgRectangle& viewport, int canvas,
                        const std::string& id) {
    const std::string layer = "#" + id;
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, layer.c_str(), &viewport, &ink, &logical, &error))
        throw ToolError(picture.File(), id, "cannot be measured: " + TakeMessage(error));
    // One pixel of margin for the anti-aliased edge, clipped to the canvas.
    const int x0 = std::clamp(static_cast<int>(std::floor(ink.x)) - 1, 0, canvas);
    // The sides round outwards before the margin is added: ink from 10.4 to 15.6 gives a box from
    // 9 to 17. Clamping both ends to the canvas makes a shape that lies wholly outside come out
    // with no width or height, and it is returned as empty.
    const int y0 = std::clamp(static_cast<int>(std::floor(ink.y)) - 1, 0, canvas);
    const int x1 = std::clamp(static_cast<int>(std::ceil(ink.x + ink.width)) + 1, 0, canvas);
    const int y1 = std::clamp(static_cast<int>(std::ceil(ink.y + ink.height)) + 1, 0, canvas);
    if (x1 <= x0 || y1 <= y0) return {};
    const int width = x1 - x0, height = y1 - y0;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // Moves the box's corner to the surface's origin. The viewport below stays the full canvas, so
    // the region keeps the scale it was measured at.
    cairo_translate(cr.get(), -x0, -y0);
    if (!rsvg_handle_render_layer(handle, cr.get(), layer.c_str(), &viewport, &error))
        throw ToolError(picture.File(), id, "cannot be rendered: " + TakeMessage(error));
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    // Drops cairo's row padding, since Trim indexes the buffer by width alone.
    for (int y = 0; y < height; ++y)
        std::memcpy(coverage.data() + static_cast<std::size_t>(y) * width, data + static_cast<std::size_t>(y) * stride,
                    static_cast<std::size_t>(width));
    return Trim(std::move(coverage), width, height, x0, y0);
}

// Renders all shapes together, unlike RenderRegion, because the white fill of a later region has
// to hide the lines beneath it.
PictureMasks::Placed RenderOutline(const SvgPicture& picture, const RsvgRectangle& viewport, int canvas) {
    Handle handle = Load(picture, picture.OutlineDocument());
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas, canvas), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
        throw ToolError(picture.File(), "the outline cannot be rendered: " + TakeMessage(error));
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Black ink over white fills (premultiplied): alpha minus red is exactly the ink's coverage,
    // whether the line lies over a region or over the empty background.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(canvas) * canvas);
    for (int y = 0; y < canvas; ++y) {
        // Cairo stores ARGB32 as native 32-bit words, so reading whole words and shifting finds
        // the channels on any byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < canvas; ++x) {
            // A half-covered line pixel has alpha 128 and red 0 on the empty background, but alpha
            // 255 and red 127 over a white fill; both give 128. Plain white gives 255 - 255 = 0.
            const int alpha = static_cast<int>(row[x] >> 24), red = static_cast<int>((row[x] >> 16) & 0xFF);
            coverage[static_cast<std::size_t>(y) * canvas + x] = static_cast<std::uint8_t>(std::max(0, alpha - red));
        }
    }
    PictureMasks::Placed outline = Trim(std::move(coverage), canvas, canvas, 0, 0);
    outline.Id = "outline";
    outline.Label = "the outline";
    if (outline.Mask.width == 0) throw ToolError(picture.File(), "has no outline (no shape has a stroke)");
    return outline;
}

}  // namespace

// The result has one entry per region of the picture, in the same order, even for a region that
// rendered to nothing. RegionChecker relies on those empty entries to report such a region by its
// label.
PictureMasks PictureRasterizer::Rasterize(const SvgPicture& picture, int canvasSize) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvasSize), static_cast<double>(canvasSize)};
    PictureMasks masks;
    masks.CanvasSize = canvasSize;
    Handle regions = Load(picture, picture.RegionDocument());
    for (const auto& region : picture.Regions()) {
        PictureMasks::Placed placed = RenderRegion(picture, regions.get(), viewport, canvasSize, region.Id);
        placed.Id = region.Id;
        placed.Label = region.Label;
        masks.Regions.push_back(std::move(placed));
    }
    masks.Outline = RenderOutline(picture, viewport, canvasSize);
    return masks;
}

}  // namespace hueleaf::tools
