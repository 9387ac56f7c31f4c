/*
 * Checks that key presses are queued by KeyDown and handed to KeyPressed listeners when the engine
 * runs a frame. Each test creates an Engine before touching Keyboard::Current(), adds a listener
 * that records what it hears, queues presses and then steps frames by hand. The recorded list
 * shows order, modifiers and the frame a press arrived in.
 */
#include "engine/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace hueleaf {
namespace {

TEST(KeyboardTest, PressesWaitForTheInputPhaseAndArriveInOrder) {
    Engine engine;
    std::vector<std::string> heard;
    Keyboard::Current().KeyPressed.AddListener(
        [&](const std::string& key, bool ctrl) { heard.push_back(key + (ctrl ? "+ctrl" : "")); });
    Keyboard::Current().KeyDown("Z", true);
    Keyboard::Current().KeyDown("Escape", false);
    EXPECT_TRUE(heard.empty()) << "nothing is raised outside the frame";
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"Z+ctrl", "Escape"}));
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(heard.size(), 2u) << "each press is raised once";
}

TEST(KeyboardTest, ListenersSeeWhetherShiftWasHeldWithEachPress) {
    Engine engine;
    std::vector<std::string> heard;
    Keyboard::Current().KeyPressed.AddListener([&](const std::string& key, bool ctrl) {
        // Shift is not an argument of KeyPressed; it has to be read inside the listener, where it
        // belongs to the press being raised.
        heard.push_back(key + (ctrl ? "+ctrl" : "") + (Keyboard::Current().IsShiftHeld() ? "+shift" : ""));
    });
    Keyboard::Current().KeyDown("Z", true, true);
    // Shift is left out here, so this press must not inherit it from the one queued just before.
    Keyboard::Current().KeyDown("Z", true);
    Keyboard::Current().KeyDown("Y", false, true);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"Z+ctrl+shift", "Z+ctrl", "Y+shift"}));
    EXPECT_FALSE(Keyboard::Current().IsShiftHeld()) << "no press is being raised";
}

TEST(KeyboardTest, APressQueuedByAListenerWaitsForTheNextFrame) {
    Engine engine;
    std::vector<std::string> heard;
    Keyboard::Current().KeyPressed.AddListener([&](const std::string& key, bool) {
        heard.push_back(key);
        // B is queued while A is being raised. If it joined the same frame, a listener that
        // requeues its own key would never let the frame end.
        if (key == "A") Keyboard::Current().KeyDown("B", false);
    });
    Keyboard::Current().KeyDown("A", false);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace hueleaf
