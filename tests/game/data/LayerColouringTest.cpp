/*
 * Pins down when a layer counts as coloured and how a list of layers turns into progress. The
 * first test judges saved layers by their colour text, the second judges live colours and checks
 * each against its saved form, and the third counts coloured layers and derives the fraction and
 * the finished state. The cases sit in tables that share no state, so a new rule is one new row.
 */
#include "game/data/LayerColouring.h"

#include <gtest/gtest.h>

namespace hueleaf::testing {
namespace {

// Only the colour text decides: the colour and overlay types vary across the rows without changing
// the answer. White is matched in either letter case and with three, six or eight digits, while
// text that is no colour, even an empty one, counts as coloured.
TEST(LayerColouringTest, SavedLayersCountAsColouredUnlessTheirColourIsWhite) {
    struct Case {
        const char* name;
        LayerData layer;
        bool coloured;
    };
    const Case cases[] = {
        {"untouched", {1, "FFFFFF", ColorType::Normal, OverlayType::Normal}, false},
        {"lower-case white", {1, "ffffff", ColorType::Normal, OverlayType::Normal}, false},
        {"short white", {1, "FFF", ColorType::Normal, OverlayType::Normal}, false},
        {"white with alpha digits", {1, "FFFFFFFF", ColorType::Normal, OverlayType::Normal}, false},
        {"one step off white", {1, "FFFFFE", ColorType::Normal, OverlayType::Normal}, true},
        {"black", {1, "000000", ColorType::Normal, OverlayType::Normal}, true},
        {"white gradient", {1, "FFFFFF", ColorType::Gradient, OverlayType::Normal}, false},
        {"white with a texture", {1, "FFFFFF", ColorType::Overlay, OverlayType::Snow}, false},
        {"undone texture: white, its kind kept", {1, "FFFFFF", ColorType::Normal, OverlayType::Heart}, false},
        {"lower-case white, its kind kept", {1, "ffffff", ColorType::Normal, OverlayType::Heart}, false},
        {"coloured texture", {1, "F49AC1", ColorType::Overlay, OverlayType::Heart}, true},
        {"coloured gradient", {1, "3366CC", ColorType::Gradient, OverlayType::Normal}, true},
        {"unreadable six letters", {1, "GGGGGG", ColorType::Normal, OverlayType::Normal}, true},
        {"unreadable text", {1, "white", ColorType::Normal, OverlayType::Normal}, true},
        {"empty text", {1, "", ColorType::Normal, OverlayType::Normal}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerColouring::IsColoured(c.layer), c.coloured) << c.name;
}

TEST(LayerColouringTest, ALiveColourIsJudgedByTheTextItWouldBeStoredAs) {
    struct Case {
        Color color;
        bool coloured;
    };
    // 0.999 * 255 rounds to 255 (stored FFFFFF); 0.99 * 255 rounds to 252.
    const Case cases[] = {{Color::White(), false},
                          {{1.0f, 1.0f, 0.999f, 1.0f}, false},
                          {{1.0f, 1.0f, 1.0f, 0.0f}, false},
                          {{1.0f, 1.0f, 0.99f, 1.0f}, true},
                          {{0.2f, 0.4f, 0.6f, 1.0f}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerColouring::IsColoured(c.color), c.coloured)
            << ColorUtility::ToHtmlStringRGBA(c.color);
        // ToHtmlStringRGB leaves alpha out, so transparent white {1, 1, 1, 0} is stored as FFFFFF
        // and both overloads must call it uncoloured.
        const LayerData stored{1, ColorUtility::ToHtmlStringRGB(c.color), ColorType::Normal, OverlayType::Normal};
        EXPECT_EQ(LayerColouring::IsColoured(stored), c.coloured) << "the stored form agrees: " << stored.Color;
    }
}

// With no layers the fraction is 0 instead of 0 / 0, and the picture is not finished even though 0
// of 0 are coloured. Otherwise 2 of 4 gives 0.5, and 3 of 3 is finished.
TEST(LayerColouringTest, CountsFractionAndFinishing) {
    const LayerData white{1, "FFFFFF", ColorType::Normal, OverlayType::Normal};
    const LayerData red{2, "FF0000", ColorType::Normal, OverlayType::Normal};
    struct Case {
        std::vector<LayerData> layers;
        LayerColouring::Count count;
        float fraction;
        bool finished;
    };
    const Case cases[] = {
        {{}, {0, 0}, 0.0f, false},
        {{white, white}, {0, 2}, 0.0f, false},
        {{white, red, white, red}, {2, 4}, 0.5f, false},
        {{red, red, red}, {3, 3}, 1.0f, true},
    };
    for (const Case& c : cases) {
        const LayerColouring::Count count = LayerColouring::CountOf(c.layers);
        EXPECT_EQ(count, c.count) << c.layers.size() << " layers";
        EXPECT_FLOAT_EQ(count.Fraction(), c.fraction);
        EXPECT_EQ(count.IsFinished(), c.finished);
    }
}

}  // namespace
}  // namespace hueleaf::testing
