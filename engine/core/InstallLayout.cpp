/*
 * Picks the asset folder by trying the environment override, then an installed tree around the
 * executable, then the folder set at build time.
 */
#include "engine/core/InstallLayout.h"

#include <cstdlib>

#include "BuildSettings.h"

namespace hueleaf {

std::filesystem::path InstallLayout::Executable() {
    std::error_code error;
    // With an error code a failed read gives an empty path instead of throwing, and
    // InstalledAssets takes that as not installed.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

std::filesystem::path InstallLayout::InstalledAssets(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    // /usr/bin/hueleaf leads to /usr/share/hueleaf/assets.
    const std::filesystem::path assets = executable.parent_path().parent_path() / "share" / "hueleaf" / "assets";
    std::error_code error;
    return std::filesystem::is_directory(assets / "catalogues", error) ? assets : std::filesystem::path();
}

std::filesystem::path InstallLayout::AssetDirectory() {
    if (const char* overridden = std::getenv("HUELEAF_ASSETS"); overridden != nullptr && *overridden != '\0')
        return overridden;
    if (std::filesystem::path installed = InstalledAssets(Executable()); !installed.empty()) return installed;
    return build::kAssetDir;
}

}  // namespace hueleaf
