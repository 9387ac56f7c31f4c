/*
 * Checks the contrast ratio of colour pairs against known values, then uses that ratio to judge
 * how a colour is darkened against white.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace hueleaf {
namespace {

TEST(ColorContrast, RatiosFollowTheAccessibilityGuidelines) {
    struct Case {
        Color x, y;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white and black
    // give 1.05 / 0.05 = 21 in either order.
    const Case cases[] = {
        {Color::White(), Color::Black(), 21.0f},
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::White(), 1.0f},
        // Mid grey #777777 against white: the guidelines' own example of 4.48:1.
        {{119.0f / 255.0f, 119.0f / 255.0f, 119.0f / 255.0f, 1.0f}, Color::White(), 4.48f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ColorUtility::ContrastRatio(c.x, c.y), c.ratio, 0.01f);
}

TEST(ColorContrast, DarkeningReachesTheRatioAndLeavesDarkEnoughColoursAlone) {
    const Color pastel{0.96f, 0.51f, 0.69f, 0.8f};
    const Color darker = ColorUtility::DarkenedFor(pastel, Color::White(), 4.5f);
    EXPECT_GE(ColorUtility::ContrastRatio(darker, Color::White()), 4.5f);
    // The pastel starts at about 2.4:1, so the darkening had work to do.
    EXPECT_LT(ColorUtility::ContrastRatio(pastel, Color::White()), 4.5f);
    EXPECT_FLOAT_EQ(darker.a, pastel.a);
    EXPECT_NEAR(darker.g / darker.r, pastel.g / pastel.r, 1e-4f) << "the hue is kept";
    // Ink already stands at about 15:1 against white, so it must come back exactly equal.
    const Color ink{0.2f, 0.1f, 0.3f, 1.0f};
    const Color same = ColorUtility::DarkenedFor(ink, Color::White(), 4.5f);
    EXPECT_EQ(same, ink);
}

}  // namespace
}  // namespace hueleaf
