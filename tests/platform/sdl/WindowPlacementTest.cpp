/*
 * Decides where a saved window may reappear and keeps that place in a file. OnScreen works on
 * plain rectangles, so display layouts can be made up without a window system. Save and Load go
 * through a temporary folder, and Load gives back nothing when the file is absent or its content
 * is unusable.
 */
#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using Bounds = WindowPlacement::Bounds;

TEST(WindowPlacementTest, ASavedPlaceComesBackOnlyWhileADisplayShowsItsTop) {
    // A 1920 x 1080 main display (less a 40-point panel at the top) and a second one to its right.
    const std::vector<Bounds> displays{{0, 40, 1920, 1040}, {1920, 0, 1280, 1024}};
    const struct {
        const char* what;
        Bounds saved;
        Bounds expected;
    } cases[] = {
        {"on the main display", {100, 200, 540, 960}, {100, 200, 540, 960}},
        {"on the second display", {2100, 20, 800, 600}, {2100, 20, 800, 600}},
        {"mostly off the right edge, its top still grabbable", {1800, 300, 540, 600}, {1800, 300, 540, 600}},
        {"a display unplugged since", {3400, 100, 540, 960}, {690, 80, 540, 960}},
        {"its top under the panel", {100, 10, 540, 600}, {690, 260, 540, 600}},
        {"its top above every display", {100, -400, 540, 960}, {690, 80, 540, 960}},
        {"left of every display", {-700, 300, 540, 600}, {690, 260, 540, 600}},
        {"taller than the display it is on", {100, 100, 800, 1400}, {100, 100, 800, 1040}},
    };
    // A place that is rejected is centred on the main display with its size kept. For 540 x 960
    // that is x = (1920 - 540) / 2 = 690 and y = 40 + (1040 - 960) / 2 = 80; at a height of 600, y
    // is 40 + 220 = 260. A window whose top shows keeps its corner, and a height of 1400 is cut to
    // the display's 1040.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowPlacement::OnScreen(c.saved, displays), c.expected);
    }
    EXPECT_EQ(WindowPlacement::OnScreen({5, 5, 300, 300}, {}), (Bounds{5, 5, 300, 300})) << "no display known";
}

TEST(WindowPlacementTest, SavedPlacesSurviveARunAndDamagedOnesAreIgnored) {
    testing::TempFolder folder;
    EXPECT_FALSE(WindowPlacement::Load(folder.Path())) << "nothing saved yet";
    // A negative x is valid, as a display may stand to the left of the main one.
    ASSERT_TRUE(WindowPlacement::Save(folder.Path(), {-300, 120, 1600, 900}));
    EXPECT_EQ(WindowPlacement::Load(folder.Path()), (Bounds{-300, 120, 1600, 900}));

    // Besides broken syntax, this covers a missing height, a number given as text, a width of 80
    // that is too small and a height beyond the 32-bit range.
    for (const std::string text : {"", "not json", "[1,2,3,4]", R"({"x":1,"y":2,"width":800})",
                                   R"({"x":1,"y":2,"width":"800","height":600})",
                                   R"({"x":1,"y":2,"width":80,"height":600})",
                                   R"({"x":1,"y":2,"width":800,"height":6000000000})"}) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of this statement, so Load sees the whole
        // text.
        std::ofstream(folder / WindowPlacement::kFileName, std::ios::trunc) << text;
        EXPECT_FALSE(WindowPlacement::Load(folder.Path()));
    }
}

}  // namespace
}  // namespace hueleaf
