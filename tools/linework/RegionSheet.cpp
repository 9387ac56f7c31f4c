// lineart-sheet OUT.png: the import's test pages side by side, as drawn and as split into
// regions (each region a colour of its own, the outline over them), with each page's name and
// region count.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <exception>
#include <string>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/PictureImporter.h"
#include "game/linework/LineArtTemplate.h"
#include "tests/game/linework/LineArtFixturePages.h"

namespace {

using namespace hueleaf;
using testing::LineArtFixturePages;
using testing::LineArtFixtures;

// Columns count tiles, and a page takes two of them, so kColumns / 2 pages stand in a row.
constexpr int kTile = 300, kLabel = 34, kColumns = 4;

// A light colour for region `label`, far from its neighbours' in hue.
std::uint32_t RegionColour(std::int32_t label) {
    // Steps of the golden ratio's fraction spread successive labels around the hue circle. Label 1
    // gives hue 3.708: sector 3, f 0.708, so red 0.55, green about 0.667 and blue 0.95, a light
    // blue.
    const double hue = std::fmod(label * 0.618034, 1.0) * 6;
    const int sector = static_cast<int>(hue);
    const double f = hue - sector, lo = 0.55, hi = 0.95, up = lo + (hi - lo) * f, down = hi - (hi - lo) * f;
    const double rgb[6][3] = {{hi, up, lo}, {down, hi, lo}, {lo, hi, up}, {lo, down, hi}, {up, lo, hi}, {hi, lo, down}};
    const auto channel = [&](int i) { return static_cast<std::uint32_t>(rgb[sector % 6][i] * 255); };
    return 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
}

// The region map of a page at tile size: nearest sample of labels, outline darkening on top.
cairo_surface_t* RegionMap(const LineArtRegions& regions) {
    // The caller owns the returned surface and must destroy it.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTile, kTile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // Integer division rounds down, so the last tile pixel still falls inside the map: x =
            // 299 with a width of 600 reads column 598.
            const int sx = x * regions.Width / kTile, sy = y * regions.Height / kTile;
            const std::uint32_t colour = RegionColour(regions.LabelAt(sx, sy));
            const int ink = regions.Outline[static_cast<std::size_t>(sy) * regions.Width + sx];
            std::uint32_t out = 0xFF000000u;
            // Each channel is mixed towards a dark 30 by the ink: a channel of 200 stays 200 at
            // ink 0, becomes 160 + 6 = 166 at ink 51, and 30 at ink 255.
            for (int shift = 0; shift < 24; shift += 8)
                out |= static_cast<std::uint32_t>(((colour >> shift) & 0xFF) * (255 - ink) / 255 + 30 * ink / 255)
                       << shift;
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] = out;
        }
    // Cairo must be told about pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(tile);
    return tile;
}

void Label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void Write(const std::string& file) {
    const auto pages = LineArtFixturePages::All();
    // Rounds up, so a last row that is only half full still gets its space: five pages at two a
    // row need three rows.
    const int rows = static_cast<int>((pages.size() + kColumns / 2 - 1) / (kColumns / 2));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kTile, rows * (kTile + kLabel));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        // The page is encoded as a PNG so that it goes through the same decoder and region finder
        // as image bytes would, rather than handing its pixels over directly.
        const std::string png =
            LineArtFixtures::Png(LineArtFixturePages::kSide, LineArtFixturePages::kSide, page.drawing);
        const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(png, LineArtTemplate::kCanvas);
        const LineArtRegions regions = PictureImporter::RegionsOf(fitted);
        // Page 3 is the second page of the second row: x = 1 * 2 * 300 = 600 and y = 1 * (300 +
        // 34) = 334.
        const double x = static_cast<double>(i % (kColumns / 2)) * 2 * kTile;
        const double y = static_cast<double>(i / (kColumns / 2)) * (kTile + kLabel);
        // The page as drawn, then its regions.
        cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTile, kTile);
        constexpr int side = LineArtFixturePages::kSide;
        // The left tile is sampled from the drawing itself, not from the decoded result, so the
        // two tiles show what went in and what came out.
        const GreyImage grey = LineArtFixtures::Grey(side, side, page.drawing);
        unsigned char* data = cairo_image_surface_get_data(drawn);
        for (int py = 0; py < kTile; ++py)
            for (int px = 0; px < kTile; ++px)
                reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(py) *
                                                            cairo_image_surface_get_stride(drawn))[px] =
                    0xFF000000u | static_cast<std::uint32_t>(grey.At(px * side / kTile, py * side / kTile)) * 0x010101u;
        cairo_surface_mark_dirty(drawn);
        cairo_set_source_surface(cr, drawn, x, y);
        cairo_paint(cr);
        cairo_surface_t* map = RegionMap(regions);
        cairo_set_source_surface(cr, map, x + kTile, y);
        cairo_paint(cr);
        // Cairo holds its own reference to the surface that is its current source, so this
        // function's references can go as soon as both tiles are painted.
        cairo_surface_destroy(drawn);
        cairo_surface_destroy(map);
        // The text's baseline lies 22 pixels below the tiles, inside the 34-pixel label strip.
        // Found and expected counts stand together so that a wrong split shows at a glance.
        Label(cr, x + 8, y + kTile + 22,
              std::string(page.name) + ": " + std::to_string(regions.RegionCount) + " regions (expected " +
                  std::to_string(page.regions) + ")");
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file + ": cannot be written");
    cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call exits with 2 and a failure while making the sheet with 1, so a script can tell
    // them apart.
    if (argc != 2) {
        std::fputs("usage: lineart-sheet OUT.png\n", stderr);
        return 2;
    }
    try {
        Write(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lineart-sheet: %s\n", error.what());
        return 1;
    }
}
