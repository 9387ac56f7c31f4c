/*
 * Exercises the tracker that decides from cache misses whether a sprite is moving, and from its
 * shapes whether it holds a steady lean. Time exists only as calls to BeginFrame, so each test
 * advances frames by hand between notes. Sprites are told apart by address alone.
 */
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
    // This late miss answers false but is still recorded, which is why the one 10 frames later
    // counts as moving.
    EXPECT_FALSE(sprites.NoteMiss(SpriteAt(2))) << "a miss long after the last is a new start";
    Frames(sprites, 10);
    EXPECT_TRUE(sprites.NoteMiss(SpriteAt(2)));
}

TEST(AnimatedSpritesTest, ASteadyShapeIsOneSeenInTheFrameBeforeByTheSpritesFirstCopy) {
    const AnimatedSprites::Shape lean{0.9f, -0.4f, 0.4f, 0.9f}, other{0.8f, -0.6f, 0.6f, 0.8f};
    AnimatedSprites sprites;
    sprites.BeginFrame();
    EXPECT_FALSE(sprites.NoteShape(SpriteAt(1), lean)) << "never missed: not followed";
    (void)sprites.NoteMiss(SpriteAt(1));
    EXPECT_FALSE(sprites.NoteShape(SpriteAt(1), lean)) << "first shape seen";
    sprites.BeginFrame();
    (void)sprites.NoteMiss(SpriteAt(1));
    EXPECT_TRUE(sprites.NoteShape(SpriteAt(1), lean)) << "the same shape a frame later";
    // An equal shape is not enough: only the first copy noted in a frame is compared with the
    // frame before.
    EXPECT_FALSE(sprites.NoteShape(SpriteAt(1), lean)) << "a second copy in the same frame";
    sprites.BeginFrame();
    (void)sprites.NoteMiss(SpriteAt(1));
    // The new shape replaces the remembered one even though it did not match, so repeating it next
    // frame is steady again.
    EXPECT_FALSE(sprites.NoteShape(SpriteAt(1), other)) << "turned since";
    sprites.BeginFrame();
    (void)sprites.NoteMiss(SpriteAt(1));
    EXPECT_TRUE(sprites.NoteShape(SpriteAt(1), other));
}

}  // namespace
}  // namespace hueleaf
