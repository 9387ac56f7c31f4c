/*
 * Checks how the window runner scales the safe area and how it passes dropped files on. The
 * scaling is a static calculation on the options and needs no window. The drop test opens a real
 * runner on SDL's dummy video driver, fills the event queue beforehand and lets the main loop work
 * through it until the quit event.
 */
#include "platform/sdl/SdlRunner.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

TEST(SdlRunnerTest, SafeAreaScalesWithTheWindow) {
    SdlRunner::Options options;
    options.Width = 540;
    options.Height = 960;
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
    // The area is given for the size asked for and is scaled by the ratio to the real pixels. With
    // 1080 / 540 = 2, a top of 40 becomes 80 and a height of 880 becomes 1760; with 270 / 540 =
    // 0.5, a left of 10 becomes 5.
    for (const auto& c : cases) {
        options.SafeArea = c.asked;
        EXPECT_EQ(SdlRunner::ScaledSafeArea(options, c.pixelWidth, c.pixelHeight), c.expected)
            << c.pixelWidth << "x" << c.pixelHeight;
    }
}

struct RecordingDrops : FileDropListener {
    void FileDropped(const std::string& path) override { paths.push_back(path); }
    std::vector<std::string> paths;
};

TEST(SdlRunnerTest, FilesDroppedOnTheWindowReachTheListenerInOrder) {
    // Has to be set before Open, so that no real display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Declared before the runner, which is given its address, so it is destroyed after it.
    RecordingDrops drops;
    SdlRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Open({.Width = 270, .Height = 480, .SafeArea = {}, .Title = {},
                             .PlacementFolder = {}, .SizeAsked = false, .Drops = &drops, .IconFile = {}}, error))
        << error;
    Services services;
    Engine engine;
    // As a drop on the window, or a file the game was opened with.
    SdlRunner::QueueDrop("/home/player/Pictures/castle page.png");
    SdlRunner::QueueDrop("/tmp/b.svg");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed after the drops, so both are handled before the loop ends; without it Run would have
    // no reason to return.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(runner.Run(engine), 0);
    EXPECT_EQ(drops.paths, (std::vector<std::string>{"/home/player/Pictures/castle page.png", "/tmp/b.svg"}));
}

}  // namespace
}  // namespace hueleaf
