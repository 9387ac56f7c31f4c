/*
 * Checks that GetOverlay picks a texture by its kind, takes the first of two entries with the same
 * kind, and gives null when there is none.
 */
#include <gtest/gtest.h>

#include "game/content/OverlaySpriteConfigCollection.h"

namespace hueleaf {
namespace {

std::shared_ptr<const Sprite> Texture(const char* name) {
    PixelBuffer pixels;
    // Two rows of two one-byte pixels, hence four bytes. The content is irrelevant, since the
    // tests compare pointers.
    pixels.width = pixels.height = pixels.stride = 2;
    pixels.bytes.assign(4, 255);
    return Sprite::Make(name, std::move(pixels));
}

TEST(OverlaySpriteConfigCollectionTest, GetOverlayReturnsTheFirstTextureOfTheKind) {
    OverlaySpriteConfigCollection catalogue;
    const auto snow = Texture("snow"), heart = Texture("heart"), secondHeart = Texture("heart-2");
    catalogue.Configs = {{OverlayType::Snow, snow}, {OverlayType::Heart, heart}, {OverlayType::Heart, secondHeart}};
    EXPECT_EQ(catalogue.GetOverlay(OverlayType::Snow), snow);
    EXPECT_EQ(catalogue.GetOverlay(OverlayType::Heart), heart);
    // No entry of the kind: none, also for Normal.
    EXPECT_EQ(catalogue.GetOverlay(OverlayType::Normal), nullptr);
    EXPECT_EQ(catalogue.GetOverlay(OverlayType::Shiny), nullptr);
}

}  // namespace
}  // namespace hueleaf
