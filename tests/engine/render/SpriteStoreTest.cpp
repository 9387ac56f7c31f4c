#include "engine/render/SpriteStore.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderLog.h"

namespace hueleaf {
namespace {

// An asset folder of its own with a white shape, a coloured picture and a broken file.
class SpriteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs the cases of this suite side by side: each gets a folder of its own.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("sprite-store-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "ui");
        WritePng("ui/shape", 1.0, 1.0, 1.0);
        WritePng("ui/picture", 1.0, 0.5, 0.2);
        std::ofstream(folder / "ui/broken.png") << "not a png";
        store.SetAssetDir(folder);
        RenderLog::SetSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        RenderLog::SetSink({});
        std::filesystem::remove_all(folder);
    }

    // A 30 x 20 disc of the colour on transparent, anti-aliased at its rim.
    void WritePng(const std::string& name, double r, double g, double b) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 20);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_arc(cr, 15, 10, 9.5, 0, 6.2832);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(surface, (folder / (name + ".png")).c_str());
        cairo_surface_destroy(surface);
    }

    Engine engine;
    SpriteStore& store = SpriteStore::Current();
    std::filesystem::path folder;
    std::vector<std::string> logged;
};

TEST_F(SpriteStoreTest, WhiteArtBecomesAnAlphaShapeAndColourArtStaysColour) {
    const auto shape = store.Get("ui/shape");
    const auto picture = store.Get("ui/picture");
    ASSERT_TRUE(shape);
    ASSERT_TRUE(picture);
    EXPECT_EQ(shape->Format(), PixelFormat::Alpha8);
    EXPECT_EQ(picture->Format(), PixelFormat::Argb32Premultiplied);
    EXPECT_EQ(shape->Width(), 30);
    EXPECT_EQ(shape->Height(), 20);
    // The shape keeps the art's coverage: solid in the middle, empty in the corners.
    EXPECT_FLOAT_EQ(shape->AlphaAtUV(0.5f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(shape->AlphaAtUV(0.01f, 0.01f), 0.0f);
    EXPECT_EQ(shape->Name(), "ui/shape");
}

TEST_F(SpriteStoreTest, EveryImageSharesOneLoadOfAFile) {
    EXPECT_EQ(store.Get("ui/picture"), store.Get("ui/picture"));
}

TEST_F(SpriteStoreTest, MissingOrUnreadableArtIsNoneAndReportedOnce) {
    for (const char* name : {"ui/missing", "ui/broken", "../outside", "/etc/passwd"}) {
        logged.clear();
        EXPECT_FALSE(store.Get(name)) << name;
        EXPECT_FALSE(store.Get(name)) << name;
        ASSERT_EQ(logged.size(), 1u) << name;
        EXPECT_NE(logged.front().find(name), std::string::npos) << logged.front();
    }
}

TEST_F(SpriteStoreTest, SpritesMadeInMemoryAreFoundByName) {
    PixelBuffer pixels;
    pixels.width = pixels.height = 4;
    pixels.stride = 4;
    pixels.bytes.assign(16, 255);
    store.Add(Sprite::Make("generated/dot", std::move(pixels)));
    EXPECT_TRUE(store.Has("generated/dot"));
    ASSERT_TRUE(store.Get("generated/dot"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(SpriteStoreTest, ArtDecodedAheadIsTheSameAsArtDecodedWhenAskedFor) {
    const auto before = store.Get("ui/picture");
    store.DecodeAhead("ui");
    store.DecodeAhead("ui");  // twice: each file still decoded once
    store.DecodeAhead("../outside");
    SpriteStore plain;
    plain.SetAssetDir(folder);
    for (const char* name : {"ui/shape", "ui/picture"}) {
        const auto ahead = store.Get(name);
        const auto whenAsked = plain.Get(name);
        ASSERT_TRUE(ahead) << name;
        ASSERT_TRUE(whenAsked) << name;
        EXPECT_EQ(ahead->Format(), whenAsked->Format()) << name;
        EXPECT_EQ(ahead->Level(0).bytes, whenAsked->Level(0).bytes) << name;
        EXPECT_EQ(ahead->Name(), name);
    }
    // Read before the folder was decoded ahead: the same sprite as before, not a second copy.
    EXPECT_EQ(store.Get("ui/picture"), before);
    // A broken file is reported once, when asked for, as without decoding ahead.
    logged.clear();
    EXPECT_FALSE(store.Get("ui/broken"));
    EXPECT_FALSE(store.Get("ui/broken"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("ui/broken"), std::string::npos) << logged.front();
}

}  // namespace
}  // namespace hueleaf
