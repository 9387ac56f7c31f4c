#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/CatalogueError.h"
#include "game/content/ConfigCollection.h"
#include "game/content/PictureTemplate.h"
#include "game/content/UserCatalogue.h"

namespace hueleaf {

class BaseColorButtonConfigCollection;
class OverlaySpriteConfigCollection;
class PictureConfigCollection;

// Reads the authored catalogues (JSON under <assets>/catalogues/) and the picture templates they
// name. Every problem is reported as a CatalogueError; nothing is half-loaded.
class CatalogueLoader {
public:
    // The build's asset folder, or HUELEAF_ASSETS when set.
    [[nodiscard]] static std::filesystem::path AssetDirectory();

    // The three catalogues, in the order ConfigManager should search them. Every picture tree is
    // run through `finish` when it is built. The player's own pictures of `userFolder` (see
    // UserCatalogue) follow the shipped ones; a damaged one is left out, never an error.
    [[nodiscard]] static std::vector<std::shared_ptr<const ConfigCollection>> LoadAll(
        const PictureTemplate::Finisher& finish, const std::filesystem::path& assetDir = AssetDirectory(),
        const std::filesystem::path& userFolder = UserCatalogue::Folder());

    [[nodiscard]] static std::shared_ptr<PictureConfigCollection> LoadPictures(
        const std::filesystem::path& file, const std::filesystem::path& templateDir, const PictureTemplate::Finisher& finish);
    static void AddUserPictures(PictureConfigCollection& collection, const std::filesystem::path& folder,
                                const PictureTemplate::Finisher& finish);
    [[nodiscard]] static std::shared_ptr<BaseColorButtonConfigCollection> LoadColorGroups(
        const std::filesystem::path& file);
    [[nodiscard]] static std::shared_ptr<OverlaySpriteConfigCollection> LoadOverlays(
        const std::filesystem::path& file, const std::filesystem::path& overlayDir);
};

}  // namespace hueleaf
