#include "game/lobby/PictureImportFlow.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/UserCatalogue.h"
#include "game/data/DataManager.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/painting/PictureGenerator.h"
#include "game/shell/GameManager.h"
#include "platform/Services.h"

namespace hueleaf {

void PictureImportFlow::AddToCatalogue(const std::filesystem::path& folder) {
    ConfigManager* manager = ConfigManager::Instance();
    if (manager == nullptr) return;
    std::vector<std::shared_ptr<const ConfigCollection>> configs = manager->Configs();
    for (auto& config : configs) {
        const auto pictures = std::dynamic_pointer_cast<const PictureConfigCollection>(config);
        if (!pictures) continue;
        // The catalogue in use is never changed in place: screens may hold it.
        auto grown = std::make_shared<PictureConfigCollection>(*pictures);
        CatalogueLoader::AddUserPictures(*grown, folder, PictureGenerator::Finish);
        config = std::move(grown);
        break;
    }
    manager->SetConfigs(std::move(configs));
}

std::string PictureImportFlow::Import(const std::filesystem::path& file, bool& imported) {
    const std::string name = file.filename().string();
    std::string message;
    imported = false;
    try {
        const std::filesystem::path& folder = UserCatalogue::Folder();
        if (folder.empty()) throw LineArtError("there is no data folder to keep it in");
        const PictureImporter::Imported picture = PictureImporter::Import(file, folder);
        AddToCatalogue(folder);
        if (DataManager* data = DataManager::Instance()) {
            data->UpdatePictureData();
            data->Save();
        }
        imported = true;
        message = "\"" + name + "\" is in My pictures, with " + std::to_string(picture.Regions) + " areas to colour";
    } catch (const LineArtError& error) {
        message = "\"" + name + "\" cannot be imported: " + error.what();
    }
    Services::Current().Toasts().ShowToast(message);
    const Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (imported && scene && scene->GetName() == GameManager::kLobbyScene)
        if (GameManager* game = GameManager::Instance()) game->LoadScene(GameManager::kLobbyScene, 0.0f);
    return message;
}

}  // namespace hueleaf
