#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/linework/ConnectedParts.h"
#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtError.h"
#include "game/linework/LineArtSegmenter.h"
#include "game/linework/PictureImporter.h"
#include "game/linework/LineArtTemplate.h"
#include "tests/game/linework/LineArtFixturePages.h"
#include "tests/game/linework/LineArtFixtures.h"

namespace hueleaf {
namespace {

using testing::LineArtFixturePages;
using testing::LineArtFixtures;
using Draw = LineArtFixtures::Draw;

constexpr int kSide = LineArtFixturePages::kSide;
using Page = LineArtFixturePages::Page;

LineArtRegions SegmentPng(const std::string& png) {
    const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(png, LineArtTemplate::kCanvas);
    return PictureImporter::RegionsOf(fitted);
}

// The truth's paper well clear of its lines (every pixel of the 3 x 3 around it white), each
// pixel numbered by the connected part it lies in, -1 elsewhere.
ConnectedParts TruthParts(const GreyImage& truth) {
    // Starts at 0 and the loops leave out the outermost pixels, so the 3 x 3 lookups stay inside
    // the page and its border never counts as clear.
    std::vector<std::uint8_t> clear(truth.Pixels.size(), 0);
    for (int y = 1; y + 1 < truth.Height; ++y)
        for (int x = 1; x + 1 < truth.Width; ++x) {
            bool white = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) white = white && truth.At(x + dx, y + dy) > 200;
            clear[static_cast<std::size_t>(y) * truth.Width + x] = white ? 1 : 0;
        }
    return ConnectedParts::Find(clear, truth.Width, truth.Height, false);
}

// Every mask's well covered pixels that fall on the truth's clear paper lie in one part of it:
// no region reaches across a line.
void ExpectNoMaskCrossesALine(const LineArtTemplate::Masks& masks, const LineArtRegions& regions,
                              const GreyImage& truth) {
    const ConnectedParts parts = TruthParts(truth);
    // Masks are placed on the square canvas while regions cover just the fitted page, so the
    // centring margins must come off before a lookup in the truth.
    const int left = (LineArtTemplate::kCanvas - regions.Width) / 2,
              top = (LineArtTemplate::kCanvas - regions.Height) / 2;
    const double scale = static_cast<double>(truth.Width) / regions.Width;
    for (const auto& region : masks.Regions) {
        std::set<std::int32_t> reached;
        for (int y = 0; y < region.Mask.height; ++y)
            for (int x = 0; x < region.Mask.width; ++x) {
                // Pixels less than half covered are soft edges that may lie over a line, so they
                // prove nothing.
                if (region.Mask.AlphaAt(x, y) < 128) continue;
                // Maps the centre of a canvas pixel to the truth's pixel. With a scale of 0.25,
                // canvas column 1024 gives 1024.5 * 0.25 = 256.1, so column 256. One scale serves
                // both axes, so the truth must have the page's proportions.
                const int sx = static_cast<int>((region.X + x - left + 0.5) * scale);
                const int sy = static_cast<int>((region.Y + y - top + 0.5) * scale);
                const std::int32_t part = parts.Labels[static_cast<std::size_t>(sy) * truth.Width + sx];
                if (part != ConnectedParts::kOutside) reached.insert(part);
            }
        EXPECT_LE(reached.size(), 1u) << region.Id << " reaches across a line";
    }
}

class LineArtPages : public ::testing::TestWithParam<Page> {};

// A page carries two drawings: `drawing` is what gets segmented, `truth` is painted as grey for
// the comparison alone.
TEST_P(LineArtPages, SplitIntoTheRegionsOfTheDrawingAndNoMaskCrossesALine) {
    const Page& page = GetParam();
    const LineArtRegions regions = SegmentPng(LineArtFixtures::Png(kSide, kSide, page.drawing));
    EXPECT_EQ(regions.RegionCount, page.regions);
    const LineArtTemplate::Masks masks = LineArtTemplate::MasksOf(regions);
    ASSERT_EQ(static_cast<int>(masks.Regions.size()), regions.RegionCount);
    ExpectNoMaskCrossesALine(masks, regions, LineArtFixtures::Grey(kSide, kSide, page.truth));
}

// Without gaps it parts the page into the disc inside and the paper outside, hence the count of 2
// in the tests below.
const Draw kRing = LineArtFixtures::Ring(256, 256, 160, 4, {});

INSTANTIATE_TEST_SUITE_P(Fixtures, LineArtPages, ::testing::ValuesIn(LineArtFixturePages::All()),
                         [](const ::testing::TestParamInfo<Page>& param) { return std::string(param.param.name); });

// Canvas positions are page positions times 4: the centre 256 becomes 1024 and the radius 160
// becomes 640. The four points are the ring's top, its gap (a single gap sits at angle 0, on the
// right), the centre and the outer paper.
TEST(LineArtSegmenter, EveryPixelBelongsToARegionAndTheMasksAddUpToFullCover) {
    const LineArtRegions regions =
        SegmentPng(LineArtFixtures::Png(kSide, kSide, LineArtFixtures::Ring(256, 256, 160, 4, {3})));
    const LineArtTemplate::Masks masks = LineArtTemplate::MasksOf(regions);
    const int left = (LineArtTemplate::kCanvas - regions.Width) / 2,
              top = (LineArtTemplate::kCanvas - regions.Height) / 2;
    // Across the ring's line and its closed gap, cover sums to full: no seam under a fill.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{1024, 1024 - 640}, {1024 + 640, 1024}, {1024, 1024}, {200, 200}}) {
        int sum = 0;
        for (const auto& region : masks.Regions) sum += region.Mask.AlphaAt(x - region.X, y - region.Y);
        // The tolerance leaves room for rounding in the separate masks.
        EXPECT_NEAR(sum, 255, 3) << "at " << x << "," << y;
    }
    EXPECT_EQ(regions.Width, LineArtTemplate::kCanvas);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // The line itself is in the outline, solid at its middle, and the paper is not.
    EXPECT_EQ(masks.Outline.Mask.AlphaAt(1024 - masks.Outline.X, 1024 + 640 - masks.Outline.Y), 255);
    // 300 from the centre is well inside the ring's radius of 640.
    EXPECT_EQ(masks.Outline.Mask.AlphaAt(1024 - masks.Outline.X, 1024 - 300 - masks.Outline.Y), 0);
}

// Such paper has black colour values under zero alpha, so reading the colour without the alpha
// would give a page of ink.
TEST(LineArtSegmenter, ATransparentPageCountsAsPaper) {
    const std::string png = LineArtFixtures::Png(kSide, kSide, kRing, true);
    EXPECT_EQ(SegmentPng(png).RegionCount, 2);
}

TEST(LineArtSegmenter, ASpeckOfInkOnThePaperMakesNoRegion) {
    // Length 40 at spacing 20 gives three dots, at x = 100, 120 and 140, outside the ring.
    const Draw specks = LineArtFixtures::All({kRing, LineArtFixtures::Dots(100, 100, 140, 100, 1.2, 20)});
    EXPECT_EQ(SegmentPng(LineArtFixtures::Png(kSide, kSide, specks)).RegionCount, 2);
}

// The box's line is centred on its edge, so its inside is 8 - 1.5 = 6.5 page pixels wide. Kept as
// a region of its own, it would make the count 3.
TEST(LineArtSegmenter, AnAreaTooSmallToTapJoinsItsLargestNeighbour) {
    // A tiny box (its inside a few pixels across at the page's size) inside a big ring.
    const Draw tiny = LineArtFixtures::All({kRing, LineArtFixtures::Box(250, 250, 8, 8, 1.5)});
    EXPECT_EQ(SegmentPng(LineArtFixtures::Png(kSide, kSide, tiny)).RegionCount, 2);
}

struct Refusal {
    const char* name;
    // A function, so the bytes are made when the test runs and not while the parameter list is
    // built.
    std::function<std::string()> file;
    // Part of the error's message; the match is by substring.
    const char* says;
    LineArtError::Kind kind;  // which few words the toast gives
};

class LineArtRefusals : public ::testing::TestWithParam<Refusal> {};

// Reaching the line after the call counts as a failure, and another type of exception isn't caught
// here, so it fails the test too.
TEST_P(LineArtRefusals, SayWhatIsWrong) {
    const Refusal& refusal = GetParam();
    try {
        const LineArtRegions regions = SegmentPng(refusal.file());
        ADD_FAILURE() << "accepted, with " << regions.RegionCount << " regions";
    } catch (const LineArtError& error) {
        EXPECT_NE(std::string(error.what()).find(refusal.says), std::string::npos) << error.what();
        EXPECT_EQ(error.WhatKind(), refusal.kind) << error.Brief();
    }
}

// Grey noise all over, like a photograph's grain: no lines, thousands of specks.
std::string Noise() { return LineArtFixtures::Png(600, 600, LineArtFixtures::Grain()); }
// Soft blobs of every shade, as a blurred photo: the old test cut it into a few dozen regions.
std::string SoftShades() { return LineArtFixtures::Png(600, 600, LineArtFixtures::ValueNoise(40)); }
// A grid of 35 x 35 cells on a 2048 page: real line art, but more areas than can be coloured.
std::string DenseGrid() { return LineArtFixtures::Png(2048, 2048, LineArtFixtures::Grid(44, 44, 35, 35, 56, 3)); }

INSTANTIATE_TEST_SUITE_P(
    Files, LineArtRefusals,
    ::testing::Values(Refusal{"NotAnImage", [] { return std::string("Dear diary, today I coloured a castle."); },
                              "not an image", LineArtError::Kind::NotAnImage},
                      Refusal{"TruncatedPng", [] { return LineArtFixtures::Png(kSide, kSide, kRing).substr(0, 400); },
                              "damaged or cut short", LineArtError::Kind::Damaged},
                      Refusal{"TooWide", [] { return LineArtFixtures::Png(9000, 4, [](cairo_t*) {}); },
                              "at most 8192 pixels", LineArtError::Kind::TooBig},
                      Refusal{"EmptyPage", [] { return LineArtFixtures::Png(300, 300, [](cairo_t*) {}); }, "empty",
                              LineArtError::Kind::Empty},
                      Refusal{"AllInk",
                              [] { return LineArtFixtures::Png(300, 300, [](cairo_t* cr) { cairo_paint(cr); }); },
                              "all ink", LineArtError::Kind::AllInk},
                      Refusal{"PhotoLikeNoise", Noise, "looks like a photo", LineArtError::Kind::Photo},
                      Refusal{"LargePhotoLikeNoise", [] { return LineArtFixtures::Png(2048, 2048, LineArtFixtures::Grain()); },
                              "looks like a photo", LineArtError::Kind::Photo},
                      Refusal{"SoftShades", SoftShades, "--photo", LineArtError::Kind::Photo},
                      Refusal{"MoreAreasThanCanBeColoured", DenseGrid, "1226 areas to colour, more than 1000: import it again joining the smallest",
                              LineArtError::Kind::TooManyRegions}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST(LineArtSegmenter, ADrawingWithTooManyAreasKeepsTheLargestWhenAskedToJoinTheSmallest) {
    const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(DenseGrid(), LineArtTemplate::kCanvas);
    const LineArtRegions regions = PictureImporter::RegionsOf(fitted, {.JoinSmallest = true});
    EXPECT_EQ(regions.RegionCount, LineArtSegmenter::kMostRegions);
    // Only whole cells were joined: every region left is at least one cell.
    std::vector<std::int64_t> area(static_cast<std::size_t>(regions.RegionCount), 0);
    for (const std::int32_t label : regions.Labels) ++area[static_cast<std::size_t>(label)];
    EXPECT_GE(*std::min_element(area.begin(), area.end()), 53 * 53);
    EXPECT_EQ(regions.LabelAt(10, 10), regions.LabelAt(2040, 2040));
}

// The gap limit on a 2048-pixel page is 8 pixels (1/256 of it): a gap of 8 closes, one of 10 is
// an opening.
struct GapCase {
    double gap;
    int regions;
};

class LineArtGapLimit : public ::testing::TestWithParam<GapCase> {};

TEST_P(LineArtGapLimit, IsTheOneTheReadmeGives) {
    const std::string png =
        LineArtFixtures::Png(2048, 2048, LineArtFixtures::Ring(1024, 1024, 600, 8, {GetParam().gap}));
    EXPECT_EQ(SegmentPng(png).RegionCount, GetParam().regions) << GetParam().gap << " px";
}

INSTANTIATE_TEST_SUITE_P(Gaps, LineArtGapLimit, ::testing::Values(GapCase{6, 2}, GapCase{8, 2}, GapCase{10, 1}, GapCase{14, 1}));

// A 24 x 24 outline icon: a house with a door, a round window, and a chimney drawn as two strokes
// one icon pixel apart (85 pixels of the page), a channel open at the top.
constexpr const char* kIconSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' "
    "stroke='#000' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'>"
    "<path d='M3 11 L12 3 L21 11 L21 21 L3 21 Z'/><rect x='9' y='14' width='6' height='7'/>"
    "<circle cx='12' cy='10' r='1.6'/><path d='M16 6 L16 2.5 M18 7.8 L18 2.5'/></svg>";

void DrawIcon(cairo_t* cr) {
    cairo_scale(cr, 2048.0 / 24, 2048.0 / 24);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 3, 11);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{12, 3}, {21, 11}, {21, 21}, {3, 21}})
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    cairo_rectangle(cr, 9, 14, 6, 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 12, 10, 1.6, 0, 2 * M_PI);
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 16, 2.5);
    cairo_move_to(cr, 18, 7.8);
    cairo_line_to(cr, 18, 2.5);
    cairo_stroke(cr);
}

TEST(LineArtSegmenter, AnSvgIconGivesTheRegionsOfItsOwnRasterAtThePageSize) {
    const LineArtRegions svg = SegmentPng(kIconSvg);
    const LineArtRegions png = SegmentPng(LineArtFixtures::Png(2048, 2048, DrawIcon));
    // Outside, the house, the door and the window.
    EXPECT_EQ(png.RegionCount, 4);
    ASSERT_EQ(svg.RegionCount, png.RegionCount);
    ASSERT_EQ(svg.Labels.size(), png.Labels.size());
    // The same regions: each SVG region lies on one raster region, pixel for pixel but for the
    // lines' anti-aliased edges.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> pairs;
    for (std::size_t i = 0; i < svg.Labels.size(); ++i) ++pairs[{svg.Labels[i], png.Labels[i]}];
    std::int64_t matched = 0;
    for (std::int32_t region = 0; region < svg.RegionCount; ++region) {
        std::int64_t best = 0;
        for (const auto& [pair, count] : pairs)
            if (pair.first == region) best = std::max(best, count);
        matched += best;
    }
    EXPECT_GT(static_cast<double>(matched) / static_cast<double>(svg.Labels.size()), 0.995);
}

// A 6 x 6 field of round kernels in a frame, each a few pixels from the next: a neck of paper
// runs between every two of them.
LineArtFixtures::Draw Kernels() {
    std::vector<LineArtFixtures::Draw> parts{LineArtFixtures::Box(40, 40, 432, 432, 3)};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            parts.push_back(LineArtFixtures::Ring(86 + column * 68, 86 + row * 68, 31, 3, {}));
    return LineArtFixtures::All(parts);
}

TEST(LineArtSegmenter, AFieldOfTouchingBlobsGivesOneRegionPerBlobAndOneForTheField) {
    const LineArtRegions regions = SegmentPng(LineArtFixtures::Png(kSide, kSide, Kernels()));
    // 36 kernels, the field between them and the page outside the frame: no field cut in bands.
    EXPECT_EQ(regions.RegionCount, 38);
    const auto at = [&](double x, double y) { return regions.LabelAt(static_cast<int>(x * 4), static_cast<int>(y * 4)); };
    // The field's paper between kernels in the first row and in the last is one region.
    EXPECT_EQ(at(86 + 34, 86), at(86 + 5 * 68 - 34, 86 + 5 * 68));
    EXPECT_EQ(at(86 + 34, 86 + 34), at(60, 60));
}

TEST(LineArtSegmenter, APocketTooSmallToTapKeepsThePagesLineAndGoesToTheRegionAroundIt) {
    // A tiny loop inside the ring: its paper is a pocket, not a patch of solid line.
    const LineArtRegions regions = SegmentPng(
        LineArtFixtures::Png(kSide, kSide, LineArtFixtures::All({kRing, LineArtFixtures::Ring(300, 256, 3, 1.5, {})})));
    EXPECT_EQ(regions.RegionCount, 2);
    const int x = 300 * 4, y = 256 * 4;
    EXPECT_EQ(regions.Outline[static_cast<std::size_t>(y) * regions.Width + x], 0) << "the pocket is drawn as line";
    EXPECT_EQ(regions.LabelAt(x, y), regions.LabelAt(256 * 4, 256 * 4));
    // The loop's own line is still drawn.
    EXPECT_EQ(regions.Outline[static_cast<std::size_t>(y) * regions.Width + x + 12], 255);
}

// A page of detail: flowers of petals round a centre, a frame of dots, letters.
LineArtFixtures::Draw Detailed() {
    std::vector<LineArtFixtures::Draw> parts{LineArtFixtures::Box(20, 20, 984, 984, 4),
                                             LineArtFixtures::Text(60, 980, 120, "HUE")};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const double x = 180 + column * 320, y = 160 + row * 250;
            parts.push_back(LineArtFixtures::Ring(x, y, 110, 4, {2}));
            parts.push_back(LineArtFixtures::Ring(x, y, 36, 4, {}));
            for (int petal = 0; petal < 7; ++petal) {
                const double angle = petal * 2 * M_PI / 7;
                parts.push_back(LineArtFixtures::Line(x + 36 * std::cos(angle), y + 36 * std::sin(angle),
                                                      x + 110 * std::cos(angle), y + 110 * std::sin(angle), 4));
            }
        }
    return LineArtFixtures::All(parts);
}

TEST(LineArtSegmenter, AScanOfADrawingKeepsTheCleanDrawingsRegionsWithinOne) {
    const int clean = SegmentPng(LineArtFixtures::Png(1024, 1024, Detailed())).RegionCount;
    // 9 flowers of 7 petals and a centre, the page inside the frame and outside it, H, U, E.
    EXPECT_EQ(clean, 9 * 8 + 2);
    for (const double turn : {0.0, 0.8, -1.5}) {
        const int scanned = SegmentPng(LineArtFixtures::Scanned(1024, 1024, Detailed(), turn, 14)).RegionCount;
        EXPECT_LE(std::abs(scanned - clean), 1) << "turned " << turn << " degrees: " << scanned << " against " << clean;
    }
}

}  // namespace
}  // namespace hueleaf
