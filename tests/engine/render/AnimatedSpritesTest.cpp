#include "engine/render/AnimatedSprites.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace hueleaf {
namespace {

// Only the addresses are used.
const Sprite* SpriteAt(int n) { return reinterpret_cast<const Sprite*>(static_cast<std::uintptr_t>(0x1000 + 16 * n)); }

void Frames(AnimatedSprites& sprites, int count) {
    for (int i = 0; i < count; ++i) sprites.BeginFrame();
}

TEST(AnimatedSpritesTest, OnlyMissesInSeparateRecentFramesMarkASpriteAsMoving) {
    AnimatedSprites sprites;
    sprites.BeginFrame();
    // One sprite drawn at many sizes in the same frame (a shared icon): still.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(sprites.NoteMiss(SpriteAt(1)));
    sprites.BeginFrame();
    EXPECT_TRUE(sprites.NoteMiss(SpriteAt(1))) << "missed again a frame later";
    EXPECT_FALSE(sprites.NoteMiss(SpriteAt(2))) << "another sprite's first miss";
    Frames(sprites, 100);
    EXPECT_FALSE(sprites.NoteMiss(SpriteAt(2))) << "a miss long after the last is a new start";
    Frames(sprites, 10);
    EXPECT_TRUE(sprites.NoteMiss(SpriteAt(2)));
}

}  // namespace
}  // namespace hueleaf
