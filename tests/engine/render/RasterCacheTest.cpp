#include "engine/render/RasterCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace hueleaf {
namespace {

// A raster of `width` x 10 alpha pixels (its bytes are width * 10 when the width is a multiple of 4).
Raster AlphaRaster(int width) {
    Raster raster;
    raster.surface = CairoSurface(CAIRO_FORMAT_A8, width, 10);
    return raster;
}

RasterKey KeyNumber(int n) {
    RasterKey key;
    key.quad = {static_cast<float>(n), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    return key;
}

TEST(RasterCacheTest, OverBudgetTheOldestGoesButNeverWhatThisFrameUsed) {
    RasterCache cache(1000);
    cache.BeginFrame();
    for (int n = 0; n < 3; ++n) cache.Insert(KeyNumber(n), nullptr, AlphaRaster(40));  // 400 bytes each
    EXPECT_EQ(cache.Count(), 3u) << "a frame that needs more than the budget keeps all it used";
    EXPECT_EQ(cache.Bytes(), 1200u);

    cache.BeginFrame();
    EXPECT_NE(cache.Find(KeyNumber(0), nullptr), nullptr);
    cache.Insert(KeyNumber(3), nullptr, AlphaRaster(40));
    // 1600 bytes: the least recently used of the earlier frame go first (1, then 2).
    EXPECT_EQ(cache.Find(KeyNumber(1), nullptr), nullptr);
    EXPECT_EQ(cache.Find(KeyNumber(2), nullptr), nullptr);
    EXPECT_NE(cache.Find(KeyNumber(0), nullptr), nullptr);
    EXPECT_NE(cache.Find(KeyNumber(3), nullptr), nullptr);
    EXPECT_EQ(cache.Bytes(), 800u);

    // A smaller budget (a smaller frame) drops the least recently used first, this frame using none.
    cache.BeginFrame();
    cache.SetBudget(400);
    EXPECT_EQ(cache.Bytes(), 400u);
    EXPECT_EQ(cache.Find(KeyNumber(0), nullptr), nullptr);
    EXPECT_NE(cache.Find(KeyNumber(3), nullptr), nullptr);
}

TEST(RasterCacheTest, AWrappedSpriteLevelCostsNoBytes) {
    std::vector<unsigned char> pixels(64 * 64);
    Raster wrapped;
    wrapped.surface = CairoSurface(cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_A8, 64, 64, 64));
    wrapped.borrowsPixels = true;
    RasterCache cache(100);
    cache.BeginFrame();
    cache.Insert(KeyNumber(0), nullptr, std::move(wrapped));
    cache.Insert(KeyNumber(1), nullptr, AlphaRaster(40));
    EXPECT_EQ(cache.Bytes(), 400u);
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace hueleaf
