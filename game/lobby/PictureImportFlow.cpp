#include "game/lobby/PictureImportFlow.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/UserCatalogue.h"
#include "game/data/GameData.h"
#include "game/data/DataManager.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/lobby/MiniatureCache.h"
#include "game/painting/PictureGenerator.h"
#include "game/shell/GameManager.h"
#include "platform/Services.h"

namespace hueleaf {

void PictureImportFlow::ChangeCatalogue(const std::function<void(PictureConfigCollection&)>& change) {
    ConfigManager* manager = ConfigManager::Instance();
    if (manager == nullptr) return;
    std::vector<std::shared_ptr<const ConfigCollection>> configs = manager->Configs();
    for (auto& config : configs) {
        const auto pictures = std::dynamic_pointer_cast<const PictureConfigCollection>(config);
        if (!pictures) continue;
        // The catalogue in use is never changed in place: screens may hold it.
        auto changed = std::make_shared<PictureConfigCollection>(*pictures);
        change(*changed);
        config = std::move(changed);
        break;
    }
    manager->SetConfigs(std::move(configs));
}

void PictureImportFlow::ReloadLobbyIfShowing() {
    const Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (scene && scene->GetName() == GameManager::kLobbyScene)
        if (GameManager* game = GameManager::Instance()) game->LoadScene(GameManager::kLobbyScene, 0.0f);
}

bool PictureImportFlow::Delete(std::int32_t pictureId) {
    if (pictureId < UserCatalogue::kFirstId) return false;
    const std::filesystem::path& folder = UserCatalogue::Folder();
    try {
        if (folder.empty() || !UserCatalogue::Remove(folder, pictureId)) return false;
    } catch (const std::exception& error) {
        Services::Current().Toasts().ShowToast(std::string("The picture cannot be deleted: ") + error.what());
        return false;
    }
    MiniatureCache::Forget("picture-" + std::to_string(pictureId));
    ChangeCatalogue([pictureId](PictureConfigCollection& pictures) {
        std::erase_if(pictures.Configs, [pictureId](const PictureConfig& config) { return config.ID == pictureId; });
    });
    DataManager* data = DataManager::Instance();
    if (data && data->GameData()) {
        std::erase_if(data->GameData()->PictureDatas, [pictureId](const auto& entry) { return entry->ConfigID == pictureId; });
        std::erase_if(data->GameData()->MyWorkDatas, [pictureId](const auto& work) {
            if (work->ConfigID != pictureId) return false;
            MiniatureCache::Forget("work-" + work->ID);
            return true;
        });
        data->Save();
    }
    Services::Current().Toasts().ShowToast("The picture is deleted");
    ReloadLobbyIfShowing();
    return true;
}

std::string PictureImportFlow::Import(const std::filesystem::path& file, bool& imported) {
    const std::string name = file.filename().string();
    std::string message;
    imported = false;
    try {
        const std::filesystem::path& folder = UserCatalogue::Folder();
        if (folder.empty()) throw LineArtError("there is no data folder to keep it in");
        const PictureImporter::Imported picture = PictureImporter::Import(file, folder);
        ChangeCatalogue([&folder](PictureConfigCollection& pictures) {
            CatalogueLoader::AddUserPictures(pictures, folder, PictureGenerator::Finish);
        });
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
    if (imported) ReloadLobbyIfShowing();
    return message;
}

}  // namespace hueleaf
