/*
 * Stores a window's bounds as a small JSON record and decides where a window with such bounds may
 * open. Load yields bounds only when all four numbers are present and plausible. OnScreen then
 * checks them against the displays' usable areas, trims the size to fit, and moves the window only
 * if too little of its top strip can be seen.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {

// How much of the window's top strip must be on a display to count as seen (points).
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 30;

// The strip's full height and 100 points of its width must lie on this one display, or the whole
// width of a narrower window. On a display spanning 0 to 1920, a 540 wide window at X 1850 shows
// 70 points and fails.
bool TopStripOn(const WindowPlacement::Bounds& window, const WindowPlacement::Bounds& display) {
    const int left = std::max(window.X, display.X);
    const int right = std::min(window.X + window.Width, display.X + display.Width);
    const int top = std::max(window.Y, display.Y);
    const int bottom = std::min(window.Y + kGrabHeight, display.Y + display.Height);
    return right - left >= std::min(kGrabWidth, window.Width) && bottom - top >= kGrabHeight;
}

WindowPlacement::Bounds FitInto(WindowPlacement::Bounds window, const WindowPlacement::Bounds& display) {
    window.Width = std::min(window.Width, display.Width);
    window.Height = std::min(window.Height, display.Height);
    return window;
}

}  // namespace

std::optional<WindowPlacement::Bounds> WindowPlacement::Load(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / kFileName);
    if (!in) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends at the next check.
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (!saved.is_object()) return std::nullopt;
    Bounds bounds;
    for (const auto& [key, field] : {std::pair{"x", &bounds.X}, std::pair{"y", &bounds.Y},
                                     std::pair{"width", &bounds.Width}, std::pair{"height", &bounds.Height}}) {
        const auto value = saved.find(key);
        if (value == saved.end() || !value->is_number_integer()) return std::nullopt;
        const auto number = value->get<long long>();
        // The limit keeps later sums such as X + Width well inside the range of int.
        if (number < -1000000 || number > 1000000) return std::nullopt;
        *field = static_cast<int>(number);
    }
    if (bounds.Width < kSmallest || bounds.Height < kSmallest) return std::nullopt;
    return bounds;
}

bool WindowPlacement::Save(const std::filesystem::path& dataFolder, const Bounds& bounds) {
    const nlohmann::json record{{"x", bounds.X}, {"y", bounds.Y}, {"width", bounds.Width}, {"height", bounds.Height}};
    std::ofstream out(dataFolder / kFileName, std::ios::trunc);
    out << record.dump() << "\n";
    return static_cast<bool>(out);
}

WindowPlacement::Bounds WindowPlacement::OnScreen(const Bounds& saved, const std::vector<Bounds>& displays) {
    if (displays.empty()) return saved;
    // The first display that shows the strip wins, and the position stays as saved.
    for (const Bounds& display : displays)
        if (TopStripOn(saved, display)) return FitInto(saved, display);
    const Bounds& main = displays.front();
    Bounds centred = FitInto(saved, main);
    // A 540 wide window on a main display at X 0, 1920 wide, lands at (1920 - 540) / 2 = 690.
    centred.X = main.X + (main.Width - centred.Width) / 2;
    centred.Y = main.Y + (main.Height - centred.Height) / 2;
    return centred;
}

}  // namespace hueleaf
