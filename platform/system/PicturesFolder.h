#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hueleaf {

// The user's pictures folder as the desktop names it: XDG_PICTURES_DIR of the user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs, default ~/.config/user-dirs.dirs — the file xdg-user-dir
// reads), else ~/Pictures.
class PicturesFolder {
public:
    [[nodiscard]] static std::filesystem::path Locate();
    // The folder a user-dirs text names for pictures, with "$HOME" expanded; none when it names
    // none, or names the home folder itself (which, by the desktop's rules, switches it off).
    [[nodiscard]] static std::optional<std::filesystem::path> FromUserDirs(const std::string& text,
                                                                           const std::filesystem::path& home);
};

}  // namespace hueleaf
