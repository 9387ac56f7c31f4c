#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hueleaf {

// Finds the font files labels are drawn with, through fontconfig: the game's rounded face when
// it is installed, otherwise whatever sans-serif face the system prefers.
class FontLocator {
public:
    static constexpr const char* kPreferredFamily = "Comfortaa";

    // The file of the regular or bold face; none, with the reason in `error`, when the system
    // has no usable font at all.
    [[nodiscard]] static std::optional<std::filesystem::path> Find(bool bold, std::string& error);
};

}  // namespace hueleaf
