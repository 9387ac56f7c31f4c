#include "platform/sdl/FrameBufferCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/render/Compositor.h"
#include "engine/render/FrameBuffer.h"

namespace hueleaf {
namespace {

// A 100 x 50 frame: the lower half red, the upper half blue (world coordinates, y up), with a
// green pixel-wide column at x = 10.
class FrameBufferCaptureTest : public ::testing::Test {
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
    static constexpr std::array<int, 3> kRed{255, 0, 0};
    static constexpr std::array<int, 3> kGreen{0, 255, 0};
    static constexpr std::array<int, 3> kBlue{0, 0, 255};
    FrameBuffer frame{100, 50};
    Compositor compositor;
    FrameBufferCapture capture{frame};
};

TEST_F(FrameBufferCaptureTest, ReadsWholePixelsTopRowFirst) {
    struct Probe {
        int x;
        int yFromTop;
        std::array<int, 3> rgb;
    };
    struct Case {
        const char* name;
        Rect area;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Rows 0-4 are world y 29..25 (blue), rows 5-9 world y 24..20 (red); column 5 is world x 10.
        {"whole pixels", {5, 20, 10, 10}, {{0, 0, kBlue}, {0, 4, kBlue}, {0, 5, kRed}, {5, 9, kGreen}}},
        // Sizes truncated, corner rounded down to (4, 19): rows 0-3 are world y 28..25, row 4 world
        // y 24, and column 6 is world x 10.
        {"fractions", {4.5f, 19.5f, 10.9f, 10.9f}, {{0, 3, kBlue}, {0, 4, kRed}, {5, 9, kRed}, {6, 9, kGreen}}},
    };
    for (const Case& c : cases) {
        const RgbImage image = capture.Read(c.area);
        ASSERT_TRUE(image.IsValid()) << c.name;
        EXPECT_EQ(image.Width, 10) << c.name;
        EXPECT_EQ(image.Height, 10) << c.name;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(Pixel(image, probe.x, probe.yFromTop), probe.rgb)
                << c.name << " at " << probe.x << ", " << probe.yFromTop;
    }
}

TEST_F(FrameBufferCaptureTest, DropsWhatLiesOutsideTheFrame) {
    const RgbImage image = capture.Read({90, 40, 50, 50});
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Width, 10);
    EXPECT_EQ(image.Height, 10);
    EXPECT_FALSE(capture.Read({200, 200, 10, 10}).IsValid());
}

}  // namespace
}  // namespace hueleaf
