/*
 * Splits a grey page into regions to colour and an outline to draw over them. Pixels clearly
 * darker than their surroundings become ink, and regions start only in paper far enough from ink,
 * so a small gap in a line does not join its two sides. The starts then grow back over the paper
 * and after that under the ink, very small regions are joined to neighbours, and the rest are
 * numbered afresh. The order matters: joining and numbering index by label, so every pixel must
 * have one by then. Pages that are blank, all ink or too broken up are refused with a LineArtError
 * along the way.
 */
#include "game/linework/LineArtSegmenter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/linework/ConnectedParts.h"
#include "game/linework/LineArtError.h"
#include "game/linework/SquaredDistance.h"

namespace hueleaf {

namespace {

// Ink is at least this much darker than the local paper (a share of its brightness), or darker
// than kSurelyInk whatever surrounds it (the inside of a large black shape).
constexpr float kContrast = 0.25f;
// In grey levels: a smaller difference from the local paper counts as none, so faint grain leaves
// no shade in the outline.
constexpr float kLeastContrast = 16.0f;
constexpr int kSurelyInk = 80;

// Line art is mostly paper; a page that is mostly lines and specks is a photograph or a texture.
constexpr std::size_t kMostLineShare = 60;  // percent
constexpr const char* kPhotoAdvice =
    "the picture splits into thousands of tiny areas, as a photo does: import a line drawing or a scan of a colouring "
    "page with clear dark lines on light paper";

using Flags = std::vector<std::uint8_t>;
using Labels = std::vector<std::int32_t>;

struct Page {
    int Width = 0;
    int Height = 0;
    [[nodiscard]] std::size_t Count() const { return static_cast<std::size_t>(Width) * Height; }
};

// The mean brightness of the square of `radius` around every pixel, from a summed-area table.
std::vector<float> LocalMean(const GreyImage& image, int radius) {
    const int w = image.Width, h = image.Height;
    // One extra row and column of zeros at the top and left, so windows touching those edges need
    // no special case.
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y) {
        std::uint64_t row = 0;
        for (int x = 0; x < w; ++x) {
            row += image.At(x, y);
            sums[static_cast<std::size_t>(y + 1) * (w + 1) + x + 1] =
                sums[static_cast<std::size_t>(y) * (w + 1) + x + 1] + row;
        }
    }
    std::vector<float> mean(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::max(0, y - radius), y1 = std::min(h, y + radius + 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(w, x + radius + 1);
            const auto at = [&](int sx, int sy) { return sums[static_cast<std::size_t>(sy) * (w + 1) + sx]; };
            // Adds the two corners before subtracting the others, so the unsigned sum never drops
            // below zero. Windows are cut off at the page edge, and the division below uses the
            // cut size.
            const std::uint64_t total = at(x1, y1) + at(x0, y0) - at(x0, y1) - at(x1, y0);
            mean[static_cast<std::size_t>(y) * w + x] =
                static_cast<float>(total) / static_cast<float>((x1 - x0) * (y1 - y0));
        }
    }
    return mean;
}

// How much darker than its paper each pixel is, as a share of the paper's brightness.
std::vector<float> Darkness(const GreyImage& image) {
    // The vector first holds the local mean, and each entry is replaced by its darkness once read.
    // A page 1024 on its longer side uses a radius of 25, so a window of 51 x 51.
    std::vector<float> darkness = LocalMean(image, std::max(8, std::max(image.Width, image.Height) / 40));
    for (std::size_t i = 0; i < darkness.size(); ++i) {
        const float paper = darkness[i], grey = image.Pixels[i];
        // Paper 200 and grey 140 give 60 / 200 = 0.3, which is ink; grey 190 differs by only 10
        // and gives 0.
        darkness[i] = paper - grey < kLeastContrast ? 0.0f : (paper - grey) / std::max(paper, 1.0f);
        if (grey < kSurelyInk) darkness[i] = 1.0f;
    }
    return darkness;
}

// Marks ink as 1, then clears strokes of fewer than leastSpeck pixels, so dust does not count as
// line. Diagonal contact joins pixels here, which keeps a thin slanted stroke in one piece.
Flags InkOf(const std::vector<float>& darkness, const Page& page, int leastSpeck) {
    Flags ink(darkness.size());
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = darkness[i] > kContrast ? 1 : 0;
    const ConnectedParts strokes = ConnectedParts::Find(ink, page.Width, page.Height, true);
    for (std::size_t i = 0; i < ink.size(); ++i)
        if (ink[i] && strokes.Sizes[static_cast<std::size_t>(strokes.Labels[i])] < leastSpeck) ink[i] = 0;
    return ink;
}

// Hands every unlabelled pixel that `may` allows the label of the labelled pixel nearest to it
// (breadth first from all labelled pixels at once, so two fronts meet half way).
void Grow(Labels& labels, const Page& page, const Flags* may) {
    std::vector<std::int32_t> queue;
    queue.reserve(page.Count() / 4);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] != ConnectedParts::kOutside) queue.push_back(static_cast<std::int32_t>(i));
    // The queue is never popped, only walked, and grows while it is read. Pixels therefore come up
    // in order of their distance in side steps, and the first front to reach a pixel keeps it.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::int32_t at = queue[head];
        const int x = at % page.Width, y = at / page.Width;
        const std::int32_t around[4] = {x > 0 ? at - 1 : -1, x + 1 < page.Width ? at + 1 : -1,
                                        y > 0 ? at - page.Width : -1, y + 1 < page.Height ? at + page.Width : -1};
        for (const std::int32_t next : around) {
            if (next < 0 || labels[static_cast<std::size_t>(next)] != ConnectedParts::kOutside) continue;
            // A pixel that may not be labelled is not queued either, so growth cannot pass through
            // it.
            if (may && (*may)[static_cast<std::size_t>(next)] == 0) continue;
            labels[static_cast<std::size_t>(next)] = labels[static_cast<std::size_t>(at)];
            queue.push_back(next);
        }
    }
}

// Joins each region smaller than `least` pixels of paper into its largest neighbour, smallest
// first; returns each region's final representative.
std::vector<std::int32_t> JoinSmall(const Labels& labels, const Flags& ink, const Page& page, std::int32_t count,
                                    std::int64_t least) {
    // Counts only paper, so the ink a region has grown under does not make a tiny area look large
    // enough to keep.
    std::vector<std::int64_t> area(static_cast<std::size_t>(count), 0);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!ink[i]) ++area[static_cast<std::size_t>(labels[i])];
    std::vector<std::int32_t> small;
    for (std::int32_t r = 0; r < count; ++r)
        if (area[static_cast<std::size_t>(r)] < least) small.push_back(r);
    // Tested before the neighbour lists are built, so a photo is refused before that work is done.
    if (static_cast<int>(small.size()) > LineArtSegmenter::kMostSmallRegions)
        throw LineArtError(LineArtError::Kind::Photo, kPhotoAdvice);
    std::vector<std::vector<std::int32_t>> neighbours(static_cast<std::size_t>(count));
    // Only small regions keep a list, since only they are joined to something. A neighbour is
    // listed once per touching pixel pair; the repeats do no harm, as only the largest is looked
    // for.
    const auto touch = [&](std::int32_t a, std::int32_t b) {
        if (a == b) return;
        if (area[static_cast<std::size_t>(a)] < least) neighbours[static_cast<std::size_t>(a)].push_back(b);
        if (area[static_cast<std::size_t>(b)] < least) neighbours[static_cast<std::size_t>(b)].push_back(a);
    };
    for (int y = 0; y < page.Height; ++y)
        for (int x = 0; x < page.Width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * page.Width + x;
            // Looking right and down meets each pair of side neighbours once, and touch records it
            // for both.
            if (x + 1 < page.Width) touch(labels[at], labels[at + 1]);
            if (y + 1 < page.Height) touch(labels[at], labels[at + page.Width]);
        }
    std::vector<std::int32_t> parent(static_cast<std::size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    // Follows the parents to the region that now stands for r, shortening the path on the way so
    // later lookups are quick.
    const auto root = [&](std::int32_t r) {
        while (parent[static_cast<std::size_t>(r)] != r)
            r = parent[static_cast<std::size_t>(r)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(r)])];
        return r;
    };
    std::sort(small.begin(), small.end(), [&](std::int32_t a, std::int32_t b) {
        return area[static_cast<std::size_t>(a)] < area[static_cast<std::size_t>(b)];
    });
    for (const std::int32_t region : small) {
        const std::int32_t self = root(region);
        // Areas change during the loop. With a least of 16, a region of 5 whose only neighbour has
        // 10 makes that one 15, which is still small and is joined in its turn; had it reached 16,
        // it would stay.
        if (area[static_cast<std::size_t>(self)] >= least) continue;
        std::int32_t best = -1;
        for (const std::int32_t other : neighbours[static_cast<std::size_t>(region)]) {
            const std::int32_t candidate = root(other);
            if (candidate != self &&
                (best < 0 || area[static_cast<std::size_t>(candidate)] > area[static_cast<std::size_t>(best)]))
                best = candidate;
        }
        // No other region touches it, as when it is the only one on the page, so it stays however
        // small it is.
        if (best < 0) continue;
        parent[static_cast<std::size_t>(self)] = best;
        area[static_cast<std::size_t>(best)] += area[static_cast<std::size_t>(self)];
        // The joined region's neighbours become neighbours of the one that took it in, which may
        // itself be small and need them when its turn comes.
        auto& into = neighbours[static_cast<std::size_t>(best)];
        const auto& from = neighbours[static_cast<std::size_t>(region)];
        into.insert(into.end(), from.begin(), from.end());
    }
    for (std::int32_t r = 0; r < count; ++r) parent[static_cast<std::size_t>(r)] = root(r);
    return parent;
}

// Renumbers the representatives 0, 1, ... in the order they first appear; the region count.
int Renumber(Labels& labels, const std::vector<std::int32_t>& representative) {
    std::vector<std::int32_t> number(representative.size(), -1);
    int next = 0;
    for (std::int32_t& label : labels) {
        // A reference into the table, so the number given at the first meeting is found again at
        // the next. Representatives {2, 1, 2} turn labels 0, 1, 2 into 0, 1, 0 and the count is 2.
        std::int32_t& final = number[static_cast<std::size_t>(representative[static_cast<std::size_t>(label)])];
        if (final < 0) final = next++;
        label = final;
    }
    return next;
}

// The line's coverage: solid inside the ink, shaded by darkness at its edge, nothing further out.
std::vector<std::uint8_t> OutlineOf(const std::vector<float>& darkness, const Flags& ink, const Page& page) {
    std::vector<std::uint8_t> outline(page.Count(), 0);
    for (int y = 0; y < page.Height; ++y)
        for (int x = 0; x < page.Width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * page.Width + x;
            bool nearInk = false;
            for (int dy = -1; dy <= 1 && !nearInk; ++dy)
                for (int dx = -1; dx <= 1 && !nearInk; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    nearInk = nx >= 0 && ny >= 0 && nx < page.Width && ny < page.Height &&
                              ink[static_cast<std::size_t>(ny) * page.Width + nx];
                }
            if (!nearInk) continue;
            // Rises from 0 at darkness 0.125 to full at 0.375, so the ink threshold of 0.25 lies
            // at half coverage and the edge is smooth.
            const float shade = std::clamp((darkness[at] - kContrast / 2) / kContrast, 0.0f, 1.0f);
            // Specks marked 2 may be as bright as paper, so their coverage is set and not taken
            // from the darkness.
            outline[at] = ink[at] == 2 ? 255 : static_cast<std::uint8_t>(std::lround(shade * 255));
        }
    return outline;
}

}  // namespace

// The gap is six source pixels measured on the page, but at least 1/256 of the page side. For a
// page of 1024, a source of 512 gives 12, and a source of 2048 gives 4 because 3 is below that
// minimum.
double LineArtSegmenter::GapFor(int pageSide, int sourceSide) {
    return std::max(6.0 * pageSide / std::max(sourceSide, 1), pageSide / 256.0);
}

LineArtRegions LineArtSegmenter::Segment(const GreyImage& image, double gap) {
    const Page page{image.Width, image.Height};
    // A gap of 4 gives a reach of 3. An opening in a line has ink within reach all the way across,
    // so no start can run through it.
    const double reach = gap / 2 + 1;
    const std::vector<float> darkness = Darkness(image);
    Flags ink = InkOf(darkness, page, std::max(4, static_cast<int>(reach * reach / 4)));
    if (std::find(ink.begin(), ink.end(), 1) == ink.end())
        throw LineArtError(LineArtError::Kind::Empty, "the page is empty: no lines were found to colour between");
    const std::vector<float> distance = SquaredDistance::ToNearest(ink, page.Width, page.Height);
    Flags open(page.Count());
    // The distances are squared, so they are compared with the reach squared.
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = !ink[i] && distance[i] > reach * reach ? 1 : 0;
    // Joined by the four sides only, so two starts that touch just at a corner stay separate
    // regions.
    ConnectedParts starts = ConnectedParts::Find(open, page.Width, page.Height, false);
    const auto count = static_cast<std::int32_t>(starts.Sizes.size());
    if (count == 0)
        throw LineArtError(LineArtError::Kind::AllInk, "the lines leave no room to colour: the page is all ink");
    Labels labels = std::move(starts.Labels);
    Flags paper(page.Count());
    for (std::size_t i = 0; i < paper.size(); ++i) paper[i] = ink[i] ? 0 : 1;
    // Gives back the paper near the lines that the reach had kept out. Ink still blocks this pass,
    // so colour cannot cross a closed line.
    Grow(labels, page, &paper);
    // Paper no region reached is a speck inside the lines: it becomes line (marked 2: solid).
    std::size_t lines = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (paper[i] && labels[i] == ConnectedParts::kOutside) ink[i] = 2;
        lines += ink[i] ? 1 : 0;
    }
    // Tested after specks have been turned into line, so they count too. A page of 1,000,000
    // pixels may have up to 600,000 of them.
    if (lines > page.Count() * kMostLineShare / 100) throw LineArtError(LineArtError::Kind::Photo, kPhotoAdvice);
    // Without a mask the labels spread under the ink as well. At least one region exists by now,
    // so every pixel gets a label, as JoinSmall needs.
    Grow(labels, page, nullptr);
    // The square of 1/128 of the longer side, but at least 16 pixels: a side of 1024 gives 8 * 8 =
    // 64.
    const std::int64_t leastArea = std::max<std::int64_t>(
        16, std::int64_t{std::max(page.Width, page.Height) / 128} * (std::max(page.Width, page.Height) / 128));
    const std::vector<std::int32_t> representative = JoinSmall(labels, ink, page, count, leastArea);
    LineArtRegions regions;
    regions.Width = page.Width;
    regions.Height = page.Height;
    regions.RegionCount = Renumber(labels, representative);
    // Counted after joining, so only regions the player would see count towards the limit.
    if (regions.RegionCount > kMostRegions)
        throw LineArtError(LineArtError::Kind::TooManyRegions,
                           "the picture has " + std::to_string(regions.RegionCount) + " areas to colour, more than " +
                               std::to_string(kMostRegions) +
                               ": for a photo, import a line drawing of it instead; for a "
                               "drawing, one with fewer, bolder lines");
    regions.Labels = std::move(labels);
    regions.Outline = OutlineOf(darkness, ink, page);
    return regions;
}

}  // namespace hueleaf
