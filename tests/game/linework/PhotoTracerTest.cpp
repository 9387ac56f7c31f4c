/*
 * Puts generated photo-like pages through the picture importer and the photo tracer and checks
 * what comes out. The parameterised test decodes a page once, expects it to be refused as a
 * drawing, then imports it as a photo from Low to High detail and checks the number and tappable
 * size of its regions. A plain test traces a greyscale image directly and judges the tones of the
 * result.
 */
#include <gtest/gtest.h>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtError.h"
#include "game/linework/LineArtTemplate.h"
#include "game/linework/PhotoTracer.h"
#include "game/linework/PictureImporter.h"
#include "tests/game/linework/LineArtFixtures.h"

namespace hueleaf {
namespace {

using testing::LineArtFixtures;
using Detail = PhotoTracer::Detail;

// Photo-like pages: shaded shapes on a gradient, with and without grain, as JPEG and PNG.
struct Photo {
    const char* name;
    // A function rather than the bytes, so registering the cases encodes nothing and a page is
    // built when its test asks for it.
    std::string (*file)();
};

std::string GrainyJpeg() {
    return LineArtFixtures::Jpeg(LineArtFixtures::Grey(1600, 1200, LineArtFixtures::PhotoLike(1, 14)), 85);
}
std::string SmoothPng() { return LineArtFixtures::Png(900, 1200, LineArtFixtures::PhotoLike(2, 0)); }
std::string SoftNoisePng() { return LineArtFixtures::Png(800, 800, LineArtFixtures::ValueNoise(60)); }

class PhotoPages : public ::testing::TestWithParam<Photo> {};

// Pixels of `label` whose eight neighbours are all of it too: where a tap surely lands on it.
std::vector<std::int64_t> SurelyTapped(const LineArtRegions& regions) {
    // Labels index this directly, so those counted must lie between 0 and RegionCount - 1. A
    // region with no inner pixel keeps its 0.
    std::vector<std::int64_t> inner(static_cast<std::size_t>(regions.RegionCount), 0);
    for (int y = 1; y + 1 < regions.Height; ++y)
        for (int x = 1; x + 1 < regions.Width; ++x) {
            const std::int32_t own = regions.LabelAt(x, y);
            bool alone = true;
            for (int dy = -1; dy <= 1 && alone; ++dy)
                for (int dx = -1; dx <= 1 && alone; ++dx) alone = regions.LabelAt(x + dx, y + dy) == own;
            if (alone && regions.Outline[static_cast<std::size_t>(y) * regions.Width + x] == 0)
                ++inner[static_cast<std::size_t>(own)];
        }
    return inner;
}

TEST_P(PhotoPages, BecomeAColouringPageWithinTheDetailsBudgetEveryRegionTappable) {
    const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(GetParam().file(), LineArtTemplate::kCanvas);
    // As a drawing it is refused, and told how to make a page of it.
    try {
        (void)PictureImporter::RegionsOf(fitted);
        ADD_FAILURE() << "imported as line art";
    } catch (const LineArtError& error) {
        EXPECT_EQ(error.WhatKind(), LineArtError::Kind::Photo);
        EXPECT_NE(std::string(error.what()).find("--photo"), std::string::npos) << error.what();
    }
    // Carried from one round to the next, so the details must run from Low to High; equal counts
    // pass.
    int fewer = 0;
    for (const Detail detail : {Detail::Low, Detail::Medium, Detail::High}) {
        const LineArtRegions regions = PictureImporter::RegionsOf(fitted, {.Photo = true, .Detail = detail});
        const int budget = PhotoTracer::BudgetOf(detail);
        EXPECT_LE(regions.RegionCount, budget);
        EXPECT_GE(regions.RegionCount, 8) << "a photo of a dozen shapes in a few regions";
        // More detail never gives fewer regions.
        EXPECT_GE(regions.RegionCount, fewer);
        fewer = regions.RegionCount;
        const std::vector<std::int64_t> inner = SurelyTapped(regions);
        // This counts inner pixels and does not ask for a shape: an outline-free block of 18 by 18
        // has 16 * 16 = 256 and passes, 17 by 18 has 15 * 16 = 240 and fails, and a strip two
        // pixels wide has none.
        for (std::int32_t region = 0; region < regions.RegionCount; ++region)
            EXPECT_GE(inner[static_cast<std::size_t>(region)], 16 * 16) << "region " << region << " of " << budget;
    }
}

// The last argument ends each test's name with Photo::name, so those names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Generated, PhotoPages,
                         ::testing::Values(Photo{"GrainyJpeg", GrainyJpeg}, Photo{"SmoothPng", SmoothPng},
                                           Photo{"SoftNoisePng", SoftNoisePng}),
                         [](const ::testing::TestParamInfo<Photo>& param) { return std::string(param.param.name); });

TEST(PhotoTracer, DrawsCleanBlackLinesOnWhitePaperAtThePhotosSize) {
    const GreyImage photo = LineArtFixtures::Grey(1024, 768, LineArtFixtures::PhotoLike(3, 10));
    const GreyImage page = PhotoTracer::Trace(photo, Detail::Medium);
    ASSERT_EQ(page.Width, photo.Width);
    ASSERT_EQ(page.Height, photo.Height);
    std::size_t paper = 0, ink = 0;
    // Greys from 64 to 254 count as neither, yet stay in the total: of 1024 * 768 = 786432 pixels,
    // at least 629146 must be exactly 255.
    for (const std::uint8_t value : page.Pixels) {
        paper += value == 255 ? 1 : 0;
        ink += value < 64 ? 1 : 0;
    }
    // Mostly untouched paper, lines a few pixels wide: neither the photo's shades nor its grain.
    EXPECT_GT(static_cast<double>(paper) / static_cast<double>(page.Pixels.size()), 0.8);
    EXPECT_GT(ink, 0u);
}

}  // namespace
}  // namespace hueleaf
