/*
 * Runs ColorGroupConfig::LoadColor over a table of texts and compares the shades it appends. The
 * text is split at tabs alone, and a cell that cannot be read still yields a shade, black, so the
 * number of shades follows the number of cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/ColorGroupConfig.h"

namespace hueleaf {
namespace {

struct LoadCase {
    const char* name;
    std::string text;
    std::vector<Color> appended;
};

const Color kBlack = Color::Black();

TEST(ColorGroupConfigTest, LoadColorAppendsOneOpaqueShadePerTabSeparatedCell) {
    const LoadCase cases[] = {
        {"three cells", "FF0000\t00FF00\t0000FF", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}},
        {"a trailing tab adds black", "FF0000\t", {{1, 0, 0, 1}, kBlack}},
        {"an empty text is one black shade", "", {kBlack}},
        {"alpha in the text is dropped", "11223300", {{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}}},
        {"short forms", "F0A\tfff", {{1, 0, 0xAA / 255.0f, 1}, {1, 1, 1, 1}}},
        {"unreadable cells are black", "nope\t12345\t00FF00", {kBlack, kBlack, {0, 1, 0, 1}}},
        {"spaces are not separators", "FF0000 00FF00", {kBlack}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColorGroupConfig group;
        const Color existing{0.5f, 0.5f, 0.5f, 1};
        // The group starts with one grey shade, to show that loading appends and does not replace.
        group.VariantColors = {existing};
        group.LoadColor(c.text);
        // The extra one is that grey shade. The assertion must stop a short list before the loop
        // indexes it.
        ASSERT_EQ(group.VariantColors.size(), c.appended.size() + 1);
        EXPECT_EQ(group.VariantColors.front(), existing) << "existing shades stay first";
        for (std::size_t i = 0; i < c.appended.size(); ++i) EXPECT_EQ(group.VariantColors[i + 1], c.appended[i]) << i;
    }
}

}  // namespace
}  // namespace hueleaf
