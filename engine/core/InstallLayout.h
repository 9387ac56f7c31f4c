#pragma once
#include <filesystem>

namespace hueleaf {

// Where the game's files are. An installed game (cmake --install) keeps its assets in
// <prefix>/share/hueleaf/assets beside <prefix>/bin/hueleaf; a game run from its build tree
// uses the build's asset folder. $HUELEAF_ASSETS overrides both.
class InstallLayout {
public:
    // The running program's own file (from /proc/self/exe); empty when it cannot be told.
    [[nodiscard]] static std::filesystem::path Executable();
    [[nodiscard]] static std::filesystem::path AssetDirectory();
    // The asset folder of a game installed with `executable` as its program, if that is an
    // installed layout.
    [[nodiscard]] static std::filesystem::path InstalledAssets(const std::filesystem::path& executable);
};

}  // namespace hueleaf
