#include "game/linework/LineArtSegmenter.h"

#include <algorithm>
#include <cmath>

#include "game/linework/ConnectedParts.h"
#include "game/linework/GapBridges.h"
#include "game/linework/GreyDenoiser.h"
#include "game/linework/LineArtError.h"
#include "game/linework/NearestPixel.h"
#include "game/linework/PaperContrast.h"
#include "game/linework/PhotoLook.h"
#include "game/linework/RegionMerger.h"

namespace hueleaf {

namespace {

constexpr const char* kPhotoAdvice =
    "it looks like a photo, not a drawing (soft shades or grain all over instead of lines on paper): "
    "make a colouring page of it as a photo (hueleaf import --photo FILE), or import a line drawing";

// A speck is ink smaller than this share of a square as wide as the page's lines.
constexpr double kSpeckOfLine = 0.25;

using Flags = std::vector<std::uint8_t>;
using Labels = std::vector<std::int32_t>;

struct Page {
    int Width = 0;
    int Height = 0;
    [[nodiscard]] std::size_t Count() const { return static_cast<std::size_t>(Width) * Height; }
};

// The mean width of the strokes: twice their area over their edge.
double LineWidth(const Flags& ink, const Page& page) {
    std::size_t area = 0, edge = 0;
    for (int y = 0; y < page.Height; ++y)
        for (int x = 0; x < page.Width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * page.Width + x;
            if (!ink[at]) continue;
            ++area;
            const bool open = (x > 0 && !ink[at - 1]) || (x + 1 < page.Width && !ink[at + 1]) ||
                              (y > 0 && !ink[at - page.Width]) || (y + 1 < page.Height && !ink[at + page.Width]);
            edge += open ? 1 : 0;
        }
    return edge == 0 ? 1.0 : 2.0 * static_cast<double>(area) / static_cast<double>(edge);
}

// Ink less its specks: strokes smaller than a quarter of a square as wide as the lines (and never
// larger than a square half the gap wide).
Flags InkOf(const std::vector<float>& darkness, const Page& page, double gap) {
    Flags ink(darkness.size());
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = darkness[i] > PaperContrast::kInk ? 1 : 0;
    const double width = LineWidth(ink, page);
    const auto leastSpeck =
        static_cast<std::int64_t>(std::clamp(kSpeckOfLine * width * width, 4.0, std::max(4.0, gap * gap / 4)));
    const ConnectedParts strokes = ConnectedParts::Find(ink, page.Width, page.Height, true);
    for (std::size_t i = 0; i < ink.size(); ++i)
        if (ink[i] && strokes.Sizes[static_cast<std::size_t>(strokes.Labels[i])] < leastSpeck) ink[i] = 0;
    return ink;
}

// Hands every unlabelled pixel that `may` allows the label of the labelled pixel nearest to it
// (breadth first from all labelled pixels at once, so two fronts meet half way).
void Grow(Labels& labels, const Page& page, const Flags* may) {
    // The fronts start at labelled pixels beside one still to be labelled, the only ones that grow.
    std::vector<std::int32_t> queue;
    queue.reserve(page.Count() / 8);
    const auto open = [&](std::size_t at) {
        return labels[at] == ConnectedParts::kOutside && (!may || (*may)[at] != 0);
    };
    for (int y = 0; y < page.Height; ++y)
        for (int x = 0; x < page.Width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * page.Width + x;
            if (labels[at] == ConnectedParts::kOutside) continue;
            if ((x > 0 && open(at - 1)) || (x + 1 < page.Width && open(at + 1)) ||
                (y > 0 && open(at - page.Width)) || (y + 1 < page.Height && open(at + page.Width)))
                queue.push_back(static_cast<std::int32_t>(at));
        }
    const double perRow = 1.0 / page.Width;  // a row from an index by multiplying, not dividing
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t at = queue[head];
        const int y = static_cast<int>((at + 0.5) * perRow), x = at - y * page.Width;
        const std::int32_t around[4] = {x > 0 ? at - 1 : -1, x + 1 < page.Width ? at + 1 : -1,
                                        y > 0 ? at - page.Width : -1, y + 1 < page.Height ? at + page.Width : -1};
        for (const std::int32_t next : around) {
            if (next < 0 || labels[static_cast<std::size_t>(next)] != ConnectedParts::kOutside) continue;
            if (may && (*may)[static_cast<std::size_t>(next)] == 0) continue;
            labels[static_cast<std::size_t>(next)] = labels[static_cast<std::size_t>(at)];
            queue.push_back(next);
        }
    }
}

// What a region needs to be tapped: this many pixels, and room somewhere for a fingertip (a
// pixel this far from any line).
struct Tappable {
    std::int64_t Area = 0;
    double Room = 0;
};

// Numbers the parts of `flags` (four-way) from `first` on into the unlabelled pixels, those that
// are `tappable` only (all when it is null); returns the next number and adds each part's size to
// `area`.
std::int32_t Number(Labels& labels, const Flags& flags, const Page& page, std::int32_t first,
                    const std::vector<std::int32_t>& nearest, const Tappable* tappable,
                    std::vector<std::int64_t>& area) {
    const ConnectedParts parts = ConnectedParts::Find(flags, page.Width, page.Height, false);
    std::vector<double> room(parts.Sizes.size(), 0);
    const double perRow = 1.0 / page.Width;  // a row from an index by multiplying, not dividing
    if (tappable)
        for (int y = 0; y < page.Height; ++y)
            for (int x = 0; x < page.Width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * page.Width + x;
                if (parts.Labels[i] == ConnectedParts::kOutside || nearest[i] < 0) continue;
                const int ny = static_cast<int>((nearest[i] + 0.5) * perRow), nx = nearest[i] - ny * page.Width;
                double& most = room[static_cast<std::size_t>(parts.Labels[i])];
                most = std::max(most, static_cast<double>((nx - x) * (nx - x) + (ny - y) * (ny - y)));
            }
    std::vector<std::int32_t> number(parts.Sizes.size(), ConnectedParts::kOutside);
    std::int32_t next = first;
    for (std::size_t part = 0; part < parts.Sizes.size(); ++part)
        if (!tappable || (parts.Sizes[part] >= tappable->Area && room[part] >= tappable->Room * tappable->Room)) {
            number[part] = next++;
            area.push_back(parts.Sizes[part]);
        }
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (parts.Labels[i] != ConnectedParts::kOutside && number[static_cast<std::size_t>(parts.Labels[i])] >= 0)
            labels[i] = number[static_cast<std::size_t>(parts.Labels[i])];
    return next;
}

// The regions: each part of the paper between the walls large enough to tap; the walls and the
// pockets they cut off go to the region beside them through the paper. Paper closed in by lines
// and too small to tap is a region of its own for now (`area` tells), the lines nobody's.
std::int32_t Regions(Labels& labels, const Flags& paper, const Flags& open, const Page& page,
                     const std::vector<std::int32_t>& nearest, const Tappable& tappable,
                     std::vector<std::int64_t>& area) {
    labels.assign(page.Count(), ConnectedParts::kOutside);
    const std::int32_t count = Number(labels, open, page, 0, nearest, &tappable, area);
    Grow(labels, page, &paper);
    Flags closedIn(page.Count());
    for (std::size_t i = 0; i < closedIn.size(); ++i)
        closedIn[i] = paper[i] && labels[i] == ConnectedParts::kOutside ? 1 : 0;
    return Number(labels, closedIn, page, count, nearest, nullptr, area);
}

// The line's coverage: solid inside the ink, shaded by darkness at its edge, nothing further out
// (further than one pixel, the 3 x 3 around it, from any ink).
std::vector<std::uint8_t> OutlineOf(const std::vector<float>& darkness, const Flags& ink, const Page& page) {
    const auto width = static_cast<std::size_t>(page.Width);
    Flags across(page.Count(), 0), near(page.Count(), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(page.Height); ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t at = y * width + x;
            across[at] = ink[at] | (x > 0 ? ink[at - 1] : 0) | (x + 1 < width ? ink[at + 1] : 0);
        }
    for (std::size_t at = 0; at < near.size(); ++at)
        near[at] = across[at] | (at >= width ? across[at - width] : 0) | (at + width < near.size() ? across[at + width] : 0);
    std::vector<std::uint8_t> outline(page.Count(), 0);
    for (std::size_t at = 0; at < outline.size(); ++at) {
        if (!near[at]) continue;
        const float shade = std::clamp((darkness[at] - PaperContrast::kInk / 2) / PaperContrast::kInk, 0.0f, 1.0f);
        outline[at] = static_cast<std::uint8_t>(std::lround(shade * 255));
    }
    return outline;
}

std::string TooMany(int regions, int most) {
    return "the picture has " + std::to_string(regions) + " areas to colour, more than " + std::to_string(most) +
           ": import it again joining the smallest areas into their neighbours (hueleaf import --join-smallest "
           "FILE), or import a drawing with fewer lines";
}

}  // namespace

// The gap is six source pixels measured on the page, but at least 1/256 of the page side. For a
// page of 1024, a source of 512 gives 12, and a source of 2048 gives 4 because 3 is below that
// minimum.
double LineArtSegmenter::GapFor(int pageSide, int sourceSide) {
    return std::max(6.0 * pageSide / std::max(sourceSide, 1), pageSide / 256.0);
}

LineArtRegions LineArtSegmenter::Segment(const GreyImage& image, const Options& options) {
    const Page page{image.Width, image.Height};
    const GreyImage clean = GreyDenoiser::Clean(image);
    if (options.RefusePhotos && PhotoLook::Of(image, clean, options.SourceSide).IsPhoto())
        throw LineArtError(LineArtError::Kind::Photo, kPhotoAdvice);
    const std::vector<float> darkness = PaperContrast::Darkness(clean, PaperContrast::RadiusFor(clean));
    const Flags ink = InkOf(darkness, page, options.Gap);
    if (std::find(ink.begin(), ink.end(), 1) == ink.end())
        throw LineArtError(LineArtError::Kind::Empty, "the page is empty: no lines were found to colour between");
    const std::vector<std::int32_t> nearest = NearestPixel::Of(ink, page.Width, page.Height);
    const Flags bridges = GapBridges::Across(ink, nearest, page.Width, page.Height, options.Gap);
    Flags open(page.Count()), paper(page.Count());
    for (std::size_t i = 0; i < open.size(); ++i) {
        paper[i] = ink[i] ? 0 : 1;
        open[i] = paper[i] && !bridges[i] ? 1 : 0;
    }
    // Tappable: a 32 x 32 square's worth on a 2048 page, 16 pixels across somewhere.
    const int longer = std::max(page.Width, page.Height);
    const Tappable tappable{std::max<std::int64_t>(16, std::int64_t{longer / 64} * (longer / 64)), longer / 256.0};
    Labels labels;
    std::vector<std::int64_t> area;
    const std::int32_t found = Regions(labels, paper, open, page, nearest, tappable, area);
    if (found == 0)
        throw LineArtError(LineArtError::Kind::AllInk, "the lines leave no room to colour: the page is all ink");
    Grow(labels, page, nullptr);
    // Too small to tap: joined whole into a neighbour. Is what is left still too many?
    std::vector<std::int32_t> joined = RegionMerger::Smallest(labels, page.Width, page.Height, area, tappable.Area, found);
    LineArtRegions regions;
    regions.Width = page.Width;
    regions.Height = page.Height;
    regions.RegionCount = RegionMerger::Renumber(labels, joined);
    if (regions.RegionCount > options.MostRegions) {
        if (!options.JoinSmallest)
            throw LineArtError(LineArtError::Kind::TooManyRegions, TooMany(regions.RegionCount, options.MostRegions));
        regions.RegionCount = RegionMerger::Renumber(
            labels, RegionMerger::Smallest(labels, page.Width, page.Height, RegionMerger::Areas(labels, regions.RegionCount),
                                           0, options.MostRegions));
    }
    regions.Labels = std::move(labels);
    regions.Outline = OutlineOf(darkness, ink, page);
    return regions;
}

}  // namespace hueleaf
