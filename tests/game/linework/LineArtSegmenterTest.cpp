#include <gtest/gtest.h>

#include <set>

#include "game/linework/ConnectedParts.h"
#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtError.h"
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
    const int left = (LineArtTemplate::kCanvas - regions.Width) / 2,
              top = (LineArtTemplate::kCanvas - regions.Height) / 2;
    const double scale = static_cast<double>(truth.Width) / regions.Width;
    for (const auto& region : masks.Regions) {
        std::set<std::int32_t> reached;
        for (int y = 0; y < region.Mask.height; ++y)
            for (int x = 0; x < region.Mask.width; ++x) {
                if (region.Mask.AlphaAt(x, y) < 128) continue;
                const int sx = static_cast<int>((region.X + x - left + 0.5) * scale);
                const int sy = static_cast<int>((region.Y + y - top + 0.5) * scale);
                const std::int32_t part = parts.Labels[static_cast<std::size_t>(sy) * truth.Width + sx];
                if (part != ConnectedParts::kOutside) reached.insert(part);
            }
        EXPECT_LE(reached.size(), 1u) << region.Id << " reaches across a line";
    }
}

class LineArtPages : public ::testing::TestWithParam<Page> {};

TEST_P(LineArtPages, SplitIntoTheRegionsOfTheDrawingAndNoMaskCrossesALine) {
    const Page& page = GetParam();
    const LineArtRegions regions = SegmentPng(LineArtFixtures::Png(kSide, kSide, page.drawing));
    EXPECT_EQ(regions.RegionCount, page.regions);
    const LineArtTemplate::Masks masks = LineArtTemplate::MasksOf(regions);
    ASSERT_EQ(static_cast<int>(masks.Regions.size()), regions.RegionCount);
    ExpectNoMaskCrossesALine(masks, regions, LineArtFixtures::Grey(kSide, kSide, page.truth));
}

const Draw kRing = LineArtFixtures::Ring(256, 256, 160, 4, {});

INSTANTIATE_TEST_SUITE_P(Fixtures, LineArtPages, ::testing::ValuesIn(LineArtFixturePages::All()),
                         [](const ::testing::TestParamInfo<Page>& param) { return std::string(param.param.name); });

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
        EXPECT_NEAR(sum, 255, 3) << "at " << x << "," << y;
    }
    EXPECT_EQ(regions.Width, LineArtTemplate::kCanvas);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // The line itself is in the outline, solid at its middle, and the paper is not.
    EXPECT_EQ(masks.Outline.Mask.AlphaAt(1024 - masks.Outline.X, 1024 + 640 - masks.Outline.Y), 255);
    EXPECT_EQ(masks.Outline.Mask.AlphaAt(1024 - masks.Outline.X, 1024 - 300 - masks.Outline.Y), 0);
}

TEST(LineArtSegmenter, ATransparentPageCountsAsPaper) {
    const std::string png = LineArtFixtures::Png(kSide, kSide, kRing, true);
    EXPECT_EQ(SegmentPng(png).RegionCount, 2);
}

TEST(LineArtSegmenter, ASpeckOfInkOnThePaperMakesNoRegion) {
    const Draw specks = LineArtFixtures::All({kRing, LineArtFixtures::Dots(100, 100, 140, 100, 1.2, 20)});
    EXPECT_EQ(SegmentPng(LineArtFixtures::Png(kSide, kSide, specks)).RegionCount, 2);
}

TEST(LineArtSegmenter, AnAreaTooSmallToTapJoinsItsLargestNeighbour) {
    // A tiny box (its inside a few pixels across at the page's size) inside a big ring.
    const Draw tiny = LineArtFixtures::All({kRing, LineArtFixtures::Box(250, 250, 8, 8, 1.5)});
    EXPECT_EQ(SegmentPng(LineArtFixtures::Png(kSide, kSide, tiny)).RegionCount, 2);
}

struct Refusal {
    const char* name;
    std::function<std::string()> file;
    const char* says;
    LineArtError::Kind kind;  // which few words the toast gives
};

class LineArtRefusals : public ::testing::TestWithParam<Refusal> {};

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
                      Refusal{"PhotoLikeNoise", Noise, "photo", LineArtError::Kind::Photo}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hueleaf
