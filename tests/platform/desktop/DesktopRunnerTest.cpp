#include "platform/desktop/DesktopRunner.h"

#include <gtest/gtest.h>

namespace hueleaf {
namespace {

TEST(DesktopRunnerTest, SafeAreaScalesWithTheWindow) {
    DesktopRunner::Options options;
    options.Width = 540;
    options.Height = 960;
    // The area is given in units of the asked size and scaled by drawable over asked size: at 1080
    // by 1920 the factor is 2, so y 40 becomes 80 and height 880 becomes 1760.
    const struct {
        std::optional<Rect> asked;
        int pixelWidth, pixelHeight;
        Rect expected;
    } cases[] = {
        {std::nullopt, 1080, 1920, {0, 0, 1080, 1920}},        // no cut-outs: the whole screen
        {Rect{0, 40, 540, 880}, 540, 960, {0, 40, 540, 880}},  // at the size asked for
        {Rect{0, 40, 540, 880}, 1080, 1920, {0, 80, 1080, 1760}},  // a high-DPI drawable
        {Rect{10, 0, 520, 960}, 270, 480, {5, 0, 260, 480}},   // a window made smaller
    };
    for (const auto& c : cases) {
        options.SafeArea = c.asked;
        EXPECT_EQ(DesktopRunner::ScaledSafeArea(options, c.pixelWidth, c.pixelHeight), c.expected)
            << c.pixelWidth << "x" << c.pixelHeight;
    }
}

}  // namespace
}  // namespace hueleaf
