#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace hueleaf {

// The desktop window's position and size between runs, in points, kept in the data folder
// ("window.json"). A saved place that no display shows any more gives way to one that is seen.
class WindowPlacement {
public:
    struct Bounds {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    static constexpr const char* kFileName = "window.json";
    // A saved window smaller than this is a damaged record, not a window.
    static constexpr int kSmallest = 120;

    // None when nothing usable was saved (no file, damaged, a size below kSmallest).
    [[nodiscard]] static std::optional<Bounds> Load(const std::filesystem::path& dataFolder);
    static bool Save(const std::filesystem::path& dataFolder, const Bounds& bounds);

    // Where a window saved at `saved` opens, given the usable areas of the displays (the first is
    // the main one): where it was while a strip along its top edge, the part it is dragged by, is
    // on a display; otherwise centred on the main display. Its size never exceeds the display it
    // opens on. Without displays it opens as saved.
    [[nodiscard]] static Bounds OnScreen(const Bounds& saved, const std::vector<Bounds>& displays);
};

}  // namespace hueleaf
