/*
 * Checks that a scrolling texture moves its UV rectangle by speed times scaled time and leaves the
 * width and height alone.
 */
#include "game/base/ScrollRawImage.h"

#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

using ScrollRawImageTest = testing::ShellFixture;

TEST_F(ScrollRawImageTest, MovesTheTextureRectangleByScaledTimeKeepingItsSize) {
    GameObject* object = GameObject::Create("Background");
    RawImage* image = object->AddComponent<RawImage>();
    image->SetUvRect({0.0f, 0.0f, 2.0f, 3.0f});
    object->AddComponent<ScrollRawImage>()->SetSpeed(0.5f, -1.0f);

    // The expected offsets are one second of movement: 0.5 * 1 and -1 * 1 from a start of (0, 0).
    Frames(61);
    EXPECT_NEAR(image->UvRect().x, 0.5f, 1e-3f);
    EXPECT_NEAR(image->UvRect().y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(image->UvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(image->UvRect().height, 3.0f);

    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(image->UvRect().x, 0.5f, 1e-3f) << "a stopped clock stops the scroll";
    // The time scale is static, so it is set back to normal before the next test.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace hueleaf
