/*
 * Adds script commands that act on the colouring screen through the same event system and keyboard
 * objects the engine offers. Each checks its words first, sends its input and then runs one frame
 * so the game reacts before the next script line. An empty answer means success, any other text
 * says what went wrong.
 */
#include "app/GameplayCommands.h"

#include <charconv>
#include <memory>
#include <string>

#include "app/ScriptDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Keyboard.h"
#include "game/painting/GameplayController.h"
#include "game/painting/PictureTapCache.h"

namespace hueleaf {

namespace {

std::string TapLayer(ScriptDriver& driver, PictureTapCache& taps, const ScriptDriver::Line& line) {
    int id = 0;
    const std::string& text = line.rest;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be consumed: "12a" parses as 12 but stops at the 'a' and is refused, as
    // is a number too large for int.
    if (line.words.size() != 2 || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size())
        return "expects one layer id, got \"" + text + "\"";
    const GameplayController* screen = GameplayController::Instance();
    const Picture* picture = screen ? screen->CurrentPicture() : nullptr;
    if (picture == nullptr) return "no picture is being coloured";
    const auto point = taps.FindLayerPoint(*picture, id);
    if (!point) return "layer " + text + " is missing, hidden or covered everywhere";
    EventSystem& events = EventSystem::Current();
    // Press and release at one point with no frame between them, so no movement or holding time
    // comes in.
    events.PointerDown(0, *point);
    events.PointerUp(0, *point);
    driver.Frame();
    return "";
}

std::string Key(ScriptDriver& driver, const ScriptDriver::Line& line) {
    const std::string usage = "expects NAME [ctrl] [shift], got \"" + line.rest + "\"";
    if (line.words.size() < 2 || line.words.size() > 4) return usage;
    bool ctrl = false, shift = false;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
        const std::string& modifier = line.words[i];
        if (modifier != "ctrl" && modifier != "shift") return usage;
        // The reference picks the flag to set, which allows either order of modifiers and refuses
        // the same one twice.
        bool& held = modifier == "ctrl" ? ctrl : shift;
        if (held) return usage;
        held = true;
    }
    Keyboard::Current().KeyDown(line.words[1], ctrl, shift);
    driver.Frame();
    return "";
}

}  // namespace

void GameplayCommands::AddTo(ScriptDriver& driver) {
    // Tap points are searched once per layer of the picture being coloured, then only checked.
    auto taps = std::make_shared<PictureTapCache>();
    // The lambda shares ownership of the cache, so it outlives AddTo and serves every later tap.
    driver.AddCommand("tap-layer",
                      [&driver, taps](const ScriptDriver::Line& line) { return TapLayer(driver, *taps, line); });
    driver.AddCommand("key", [&driver](const ScriptDriver::Line& line) { return Key(driver, line); });
}

}  // namespace hueleaf
