#include "platform/desktop/ScreenCapture.h"

#include <gtest/gtest.h>

#include "engine/render/Compositor.h"
#include "engine/draw/DrawList.h"
#include "engine/render/FrameBuffer.h"

namespace hueleaf {
namespace {

// A 100 x 50 frame: the lower half red, the upper half blue (world coordinates, y up), with a
// green pixel-wide column at x = 10.
class ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrawList list;
        list.AddImage({}, {0, 0, 100, 25}, nullptr, Color::Red());
        list.AddImage({}, {0, 25, 100, 25}, nullptr, {0, 0, 1, 1});
        list.AddImage({}, {10, 0, 1, 50}, nullptr, {0, 1, 0, 1});
        compositor.Composite(list, frame);
    }
    static std::array<int, 3> Pixel(const RgbImage& image, int x, int yFromTop) {
        const std::size_t at = (static_cast<std::size_t>(yFromTop) * image.Width + x) * 3;
        return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]};
    }
    FrameBuffer frame{100, 50};
    Compositor compositor;
};

TEST_F(ScreenCaptureTest, ReadsTheRectangleTopRowFirst) {
    const RgbImage image = ScreenCapture::Capture(frame, {5, 20, 10, 10});
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Width, 10);
    EXPECT_EQ(image.Height, 10);
    // Rows 0-4 are world y 29..25 (blue), rows 5-9 world y 24..20 (red).
    EXPECT_EQ(Pixel(image, 0, 0), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Pixel(image, 0, 9), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(image, 5, 9), (std::array<int, 3>{0, 255, 0}));  // world x 10
}

TEST_F(ScreenCaptureTest, DropsWhatLiesOutsideTheFrame) {
    const RgbImage image = ScreenCapture::Capture(frame, {90, 40, 50, 50});
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Width, 10);
    EXPECT_EQ(image.Height, 10);
    EXPECT_FALSE(ScreenCapture::Capture(frame, {200, 200, 10, 10}).IsValid());
}

}  // namespace
}  // namespace hueleaf
