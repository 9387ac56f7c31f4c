/*
 * Decides whether enough of each region stays visible to be tapped. TopmostOwners stacks the masks
 * into one map of the canvas that holds the top region at each pixel, and Measure scans that map
 * for the visible area and the largest visible square per region. Check then compares those
 * figures with the limits and throws for the first region, in drawing order, that fails.
 */
#include "tools/picturetool/RegionChecker.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "tools/picturetool/PictureRasterizer.h"
#include "tools/picturetool/SvgPicture.h"
#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

namespace {

// A pixel belongs to a shape when the shape covers at least half of it.
constexpr std::uint8_t kOwnedCoverage = 128;

// The three lists run parallel to PictureMasks::Regions and share its indices.
struct Visibility {
    std::vector<std::size_t> Owned;    // pixels the shape covers, before later shapes are drawn
    std::vector<std::size_t> Visible;  // pixels where it is the topmost shape
    std::vector<int> LargestSquare;    // side of the largest square of visible pixels
};

// Which region is on top at each pixel (0 for none, else region index + 1).
std::vector<std::uint16_t> TopmostOwners(const PictureMasks& masks, std::vector<std::size_t>& owned) {
    // Regions are written in drawing order, so a later one overwrites the owner left by an earlier
    // one. `owned` needs an entry per region and is counted before any overwriting. Masks must lie
    // within the canvas, because the target index is not checked here.
    const int size = masks.CanvasSize;
    std::vector<std::uint16_t> owners(static_cast<std::size_t>(size) * size, 0);
    for (std::size_t i = 0; i < masks.Regions.size(); ++i) {
        const PictureMasks::Placed& region = masks.Regions[i];
        for (int y = 0; y < region.Mask.height; ++y)
            for (int x = 0; x < region.Mask.width; ++x)
                if (region.Mask.bytes[static_cast<std::size_t>(y) * region.Mask.stride + x] >= kOwnedCoverage) {
                    owners[static_cast<std::size_t>(region.Y + y) * size + region.X + x] = static_cast<std::uint16_t>(i + 1);
                    ++owned[i];
                }
    }
    return owners;
}

Visibility Measure(const PictureMasks& masks) {
    const std::size_t count = masks.Regions.size();
    Visibility result{std::vector<std::size_t>(count), std::vector<std::size_t>(count), std::vector<int>(count)};
    const std::vector<std::uint16_t> owners = TopmostOwners(masks, result.Owned);
    const int size = masks.CanvasSize;
    // Largest square of one owner ending at each pixel, one row at a time.
    std::vector<int> previous(static_cast<std::size_t>(size), 0), current(static_cast<std::size_t>(size), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            const std::uint16_t owner = owners[at];
            current[x] = 0;
            if (owner == 0) continue;
            // A square can grow only if the left, upper and upper-left pixels have the same owner;
            // otherwise squares of different regions would be joined. It then extends the smallest
            // of the three squares ending there: sides 2, 3 and 2 give 3. Pixels in the first row
            // or column start at 1.
            const bool grows = x > 0 && y > 0 && owners[at - 1] == owner && owners[at - size] == owner &&
                               owners[at - size - 1] == owner;
            current[x] = grows ? 1 + std::min({current[x - 1], previous[x], previous[x - 1]}) : 1;
            ++result.Visible[owner - 1];
            result.LargestSquare[owner - 1] = std::max(result.LargestSquare[owner - 1], current[x]);
        }
        // The finished row becomes the one above. The old values left in `current` do no harm,
        // since each entry is rewritten before it is read.
        std::swap(previous, current);
    }
    return result;
}

}  // namespace

void RegionChecker::Check(const PictureMasks& masks, const std::string& file) {
    const Visibility visibility = Measure(masks);
    // At 2048 pixels this is 2.048 pixels per unit, so 4 units are 8.192 pixels: a square of 9
    // passes and one of 8, about 3.91 units, is refused.
    const double pixelsPerUnit = masks.CanvasSize / SvgPicture::kViewBoxSize;
    for (std::size_t i = 0; i < masks.Regions.size(); ++i) {
        const PictureMasks::Placed& region = masks.Regions[i];
        // The tests run from the most specific cause to the most general. An empty or hidden
        // region has a largest square of 0 as well, and would otherwise be reported as too small.
        if (region.Mask.width == 0 || visibility.Owned[i] == 0)
            throw ToolError(file, region.Label, "is empty: its shape covers no area");
        if (visibility.Visible[i] == 0)
            throw ToolError(file, region.Label, "is hidden: the regions drawn after it cover it completely");
        const double across = visibility.LargestSquare[i] / pixelsPerUnit;
        if (across < kMinTapUnits) {
            std::ostringstream problem;
            problem.precision(2);
            problem << std::fixed << "is too small to tap: its visible part is at most " << across
                    << " units across, and at least " << kMinTapUnits << " are needed";
            throw ToolError(file, region.Label, problem.str());
        }
    }
}

}  // namespace hueleaf::tools
