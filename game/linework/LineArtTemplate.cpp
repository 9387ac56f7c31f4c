/*
 * Cuts a labelled page into 8-bit cover masks, each with its place on a square canvas, and passes
 * them to the template writer. MasksOf walks the page once to box the regions, marks the pixels
 * next to a region border, then makes one mask per region from those two results and the outline
 * mask last. A mask covers just its own box, so its position carries the centring offset.
 */
#include "game/linework/LineArtTemplate.h"

#include <algorithm>
#include <array>

namespace hueleaf {

namespace {

// Starts inside out, so the first pixel sets all four sides, and X1 still at -1 means no pixel was
// found.
struct Box {
    int X0 = 1 << 30, Y0 = 1 << 30, X1 = -1, Y1 = -1;  // inclusive
};

PixelBuffer Alpha(int width, int height) {
    PixelBuffer mask;
    mask.format = PixelFormat::Alpha8;
    mask.width = width;
    mask.height = height;
    mask.stride = width;
    mask.bytes.assign(static_cast<std::size_t>(width) * height, 0);
    return mask;
}

// Whether each pixel has a neighbour (of the 3 x 3 around it) in another region.
std::vector<std::uint8_t> Borders(const LineArtRegions& regions) {
    std::vector<std::uint8_t> border(regions.Labels.size(), 0);
    for (int y = 0; y < regions.Height; ++y)
        for (int x = 0; x < regions.Width; ++x) {
            const std::int32_t own = regions.LabelAt(x, y);
            bool differs = false;
            for (int dy = -1; dy <= 1 && !differs; ++dy)
                for (int dx = -1; dx <= 1 && !differs; ++dx) {
                    // Clamping makes a pixel at the page edge compare with itself, so the edge
                    // alone is no border. RegionMask clamps the same way, which keeps its shortcut
                    // for unmarked pixels exact.
                    const int nx = std::clamp(x + dx, 0, regions.Width - 1),
                              ny = std::clamp(y + dy, 0, regions.Height - 1);
                    differs = regions.LabelAt(nx, ny) != own;
                }
            border[static_cast<std::size_t>(y) * regions.Width + x] = differs ? 1 : 0;
        }
    return border;
}

// The share of the 3 x 3 pixels around each pixel of the box that belong to `label`, grown by
// one pixel on every side (inside the page). Only pixels on a border between regions are
// counted; the others are all in or all out.
PictureTemplateWriter::Placed RegionMask(const LineArtRegions& regions, const std::vector<std::uint8_t>& border,
                                         std::int32_t label, Box box, int left, int top) {
    // Pixels just outside the region still have some of it among their nine, and without the extra
    // ring that soft edge would be cut off. The box must hold at least one pixel: an untouched one
    // would give a negative size.
    box = {std::max(0, box.X0 - 1), std::max(0, box.Y0 - 1), std::min(regions.Width - 1, box.X1 + 1),
           std::min(regions.Height - 1, box.Y1 + 1)};
    PictureTemplateWriter::Placed placed;
    placed.Id = "region-" + std::to_string(label + 1);
    placed.Label = placed.Id;
    placed.X = left + box.X0;
    placed.Y = top + box.Y0;
    placed.Mask = Alpha(box.X1 - box.X0 + 1, box.Y1 - box.Y0 + 1);
    const auto inside = [&](int x, int y) {
        // At the page edge the outermost pixels are counted again, so there are nine samples
        // everywhere and a region keeps full cover up to the edge.
        x = std::clamp(x, 0, regions.Width - 1);
        y = std::clamp(y, 0, regions.Height - 1);
        return regions.LabelAt(x, y) == label ? 1 : 0;
    };
    for (int y = box.Y0; y <= box.Y1; ++y) {
        std::uint8_t* out = placed.Mask.bytes.data() + static_cast<std::size_t>(y - box.Y0) * placed.Mask.stride;
        for (int x = box.X0; x <= box.X1; ++x) {
            if (!border[static_cast<std::size_t>(y) * regions.Width + x]) {
                out[x - box.X0] = regions.LabelAt(x, y) == label ? 255 : 0;
                continue;
            }
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) count += inside(x + dx, y + dy);
            // Adding 4 rounds to the nearest step: where two regions share the nine pixels 3 to 6,
            // they get 85 and 170, which add up to 255.
            out[x - box.X0] = static_cast<std::uint8_t>((count * 255 + 4) / 9);
        }
    }
    return placed;
}

PictureTemplateWriter::Placed OutlineMask(const LineArtRegions& regions, int left, int top) {
    Box box;
    for (int y = 0; y < regions.Height; ++y)
        for (int x = 0; x < regions.Width; ++x)
            if (regions.Outline[static_cast<std::size_t>(y) * regions.Width + x] != 0)
                box = {std::min(box.X0, x), std::min(box.Y0, y), std::max(box.X1, x), std::max(box.Y1, y)};
    PictureTemplateWriter::Placed placed;
    placed.Id = "outline";
    placed.Label = "the outline";
    // A page with no outline pixel keeps the id and label but gets no mask and no place.
    if (box.X1 < 0) return placed;
    placed.X = left + box.X0;
    placed.Y = top + box.Y0;
    placed.Mask = Alpha(box.X1 - box.X0 + 1, box.Y1 - box.Y0 + 1);
    for (int y = box.Y0; y <= box.Y1; ++y)
        std::copy_n(regions.Outline.begin() + static_cast<std::ptrdiff_t>(y) * regions.Width + box.X0,
                    placed.Mask.width,
                    placed.Mask.bytes.begin() + static_cast<std::ptrdiff_t>(y - box.Y0) * placed.Mask.stride);
    return placed;
}

}  // namespace

LineArtTemplate::Masks LineArtTemplate::MasksOf(const LineArtRegions& regions, int canvas) {
    // An odd spare pixel falls to the right or bottom: 1537 rows on 2048 leave 511, so 255 above
    // and 256 below.
    const int left = (canvas - regions.Width) / 2, top = (canvas - regions.Height) / 2;
    std::vector<Box> boxes(static_cast<std::size_t>(regions.RegionCount));
    for (int y = 0; y < regions.Height; ++y)
        for (int x = 0; x < regions.Width; ++x) {
            // Every pixel's label must lie from 0 to RegionCount - 1, as it is the index of its
            // box.
            Box& box = boxes[static_cast<std::size_t>(regions.LabelAt(x, y))];
            box = {std::min(box.X0, x), std::min(box.Y0, y), std::max(box.X1, x), std::max(box.Y1, y)};
        }
    const std::vector<std::uint8_t> border = Borders(regions);
    Masks masks;
    for (std::int32_t label = 0; label < regions.RegionCount; ++label)
        masks.Regions.push_back(RegionMask(regions, border, label, boxes[static_cast<std::size_t>(label)], left, top));
    masks.Outline = OutlineMask(regions, left, top);
    return masks;
}

void LineArtTemplate::Write(const Masks& masks, const std::filesystem::path& folder, const std::string& name,
                            const std::string& source) {
    // The canvas is fixed here, so the masks must come from MasksOf with its default canvas, or
    // their positions will not match.
    PictureTemplateWriter::Write({.Source = source,
                                  .Canvas = kCanvas,
                                  .Units = kUnits,
                                  .Ink = kInk,
                                  .Regions = masks.Regions,
                                  .Outline = masks.Outline},
                                 folder, name);
}

}  // namespace hueleaf
