/*
 * Draws stored miniature masks into a grid of labelled thumbnails and saves it as one PNG. For
 * each manifest, the sheet's writer moves the origin to the cell, paints a white page, asks the
 * fill for colours and lets the thumbnail code paint every coloured region's mask before the
 * outline. All drawing shares one cairo context, so colour, font and transform carry over between
 * steps, and saves and restores keep each cell's changes to itself. Surfaces and the context are
 * released by their owning pointers, also when an error is thrown.
 */
#include "tools/picturetool/ContactSheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include <cairo.h>

#include "game/content/PictureManifest.h"
#include "game/content/PicturePack.h"
#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

namespace {

constexpr int kLabelHeight = 22;
constexpr int kGap = 12;
constexpr double kInk[3] = {0x2B / 255.0, 0x22 / 255.0, 0x33 / 255.0};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface MaskSurface(const PixelBuffer& mask) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height), cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Rows are copied one at a time because cairo pads its rows to a stride of its own, which may
    // differ from the mask's.
    for (int y = 0; y < mask.height; ++y)
        std::copy_n(mask.bytes.data() + static_cast<std::size_t>(y) * mask.stride, mask.width, data + static_cast<std::size_t>(y) * stride);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void DrawSprite(cairo_t* cr, const PixelBuffer& mask, const PictureManifest::Placement& placed) {
    Surface surface = MaskSurface(mask);
    // The mask supplies only coverage; the colour is the context's current source, so callers set
    // it first.
    cairo_mask_surface(cr, surface.get(), placed.MiniBox[0], placed.MiniBox[1]);
}

void DrawThumbnail(cairo_t* cr, const PictureManifest& manifest, const std::vector<ContactSheet::Rgb>& fills) {
    const std::vector<PixelBuffer> sprites = PicturePack::Read(manifest.MiniaturePack);
    // The pack holds one sprite per region and then the outline, hence the extra one. Without this
    // check, sprites could be paired with the wrong placements.
    if (sprites.size() != manifest.Regions.size() + 1)
        throw ToolError(manifest.MiniaturePack.string(), "does not match its manifest");
    const double miniCanvas = static_cast<double>(manifest.Canvas) / manifest.MiniatureFactor;
    cairo_save(cr);
    // Scaling lets sprites be placed in miniature pixels: a canvas of 2048 with a factor of 4 is
    // 512 across, drawn at 240 / 512 = 0.46875.
    cairo_scale(cr, ContactSheet::kThumbnail / miniCanvas, ContactSheet::kThumbnail / miniCanvas);
    // Regions beyond the end of fills stay white, so an empty list leaves only the outline.
    for (std::size_t i = 0; i < fills.size() && i < manifest.Regions.size(); ++i) {
        cairo_set_source_rgb(cr, fills[i][0], fills[i][1], fills[i][2]);
        DrawSprite(cr, sprites[i], manifest.Regions[i]);
    }
    // The ink comes last so that no fill covers it.
    cairo_set_source_rgb(cr, kInk[0], kInk[1], kInk[2]);
    DrawSprite(cr, sprites.back(), manifest.Outline);
    cairo_restore(cr);
}

// "theme/slug (regions)", shortened from the middle of the slug until it fits under the thumbnail.
std::string Label(cairo_t* cr, const PictureManifest& manifest) {
    const std::string count = " (" + std::to_string(manifest.Regions.size()) + ")";
    std::string name = manifest.Source;
    for (;;) {
        const std::string label = name + count;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, label.c_str(), &extents);
        // Text starts 2 pixels in, so 4 less than the thumbnail leaves the same margin on the
        // right. The length test ends the loop even when the label is still too wide.
        if (extents.x_advance <= ContactSheet::kThumbnail - 4 || name.size() < 8) return label;
        // Each pass cuts from the end and makes the name one character shorter, with the old dots
        // going too: "abcdefghij" becomes "abcdef...", then "abcde...".
        name = name.substr(0, name.size() - 4) + "...";
    }
}

}  // namespace

void ContactSheet::Write(const std::filesystem::path& output, const std::vector<std::filesystem::path>& manifests,
                         const Fill& fill) {
    if (manifests.empty()) throw ToolError(output.string(), "no picture templates to show");
    const int rows = (static_cast<int>(manifests.size()) + kColumns - 1) / kColumns;
    const int cellWidth = kThumbnail + kGap, cellHeight = kThumbnail + kLabelHeight + kGap;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellWidth + kGap, rows * cellHeight + kGap),
                  cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.93, 0.93, 0.95);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 11);
    for (std::size_t i = 0; i < manifests.size(); ++i) {
        const PictureManifest manifest = PictureManifest::Read(manifests[i]);
        // Picture 7 lands in column 1 of row 1: x = 12 + 252 = 264 and y = 12 + 274 = 286.
        const double x = kGap + static_cast<double>(i % kColumns) * cellWidth, y = kGap + static_cast<double>(i / kColumns) * cellHeight;
        cairo_save(cr.get());
        cairo_translate(cr.get(), x, y);
        cairo_rectangle(cr.get(), 0, 0, kThumbnail, kThumbnail);
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_fill(cr.get());
        // The fill runs once per picture in the order given, which a fill that keeps state between
        // calls depends on.
        DrawThumbnail(cr.get(), manifest, fill ? fill(manifest, manifests[i]) : std::vector<Rgb>{});
        cairo_set_source_rgb(cr.get(), 0.2, 0.2, 0.25);
        cairo_move_to(cr.get(), 2, kThumbnail + 15);
        cairo_show_text(cr.get(), Label(cr.get(), manifest).c_str());
        cairo_restore(cr.get());
    }
    std::filesystem::create_directories(output.parent_path());
    if (cairo_surface_write_to_png(sheet.get(), output.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw ToolError(output.string(), "cannot be written");
}

}  // namespace hueleaf::tools
