#include "game/lobby/PictureImportFlow.h"

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/UserCatalogue.h"
#include "game/data/GameData.h"
#include "game/base/UIManager.h"
#include "game/data/DataManager.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/MiniatureCache.h"
#include "game/painting/PictureGenerator.h"
#include "game/shell/GameManager.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace hueleaf {

namespace {

// In the game's own toast (the lobby's message pill) when the scene has one; through the system's
// otherwise.
void Tell(const std::string& message) {
    if (UIManager* screens = UIManager::Instance())
        if (auto* pill = screens->GetView<MessageView>()) {
            pill->Show(message);
            return;
        }
    Services::Current().Toasts().ShowToast(message);
}

// The message waits for the lobby loaded again, whose pill is the one on screen then.
Task<> ReloadLobbyThenTell(std::string message) {
    co_await GameManager::Instance()->LoadScene(GameManager::kLobbyScene, 0.0f);
    Tell(message);
}

}  // namespace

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

void PictureImportFlow::TellAndReloadLobby(const std::string& message, bool reload) {
    const Scene* scene = Engine::Current().Scenes().ActiveScene();
    if (reload && scene && scene->GetName() == GameManager::kLobbyScene && GameManager::Instance())
        ReloadLobbyThenTell(message);
    else
        Tell(message);
}

bool PictureImportFlow::Delete(std::int32_t pictureId) {
    if (pictureId < UserCatalogue::kFirstId) return false;
    const std::filesystem::path& folder = UserCatalogue::Folder();
    try {
        if (folder.empty() || !UserCatalogue::Remove(folder, pictureId)) return false;
    } catch (const std::exception& error) {
        Log::Error(std::string("the picture cannot be deleted: ") + error.what());
        Tell("The picture cannot be deleted");
        return false;
    }
    MiniatureCache::Forget("picture-" + std::to_string(pictureId));
    ChangeCatalogue([pictureId](PictureConfigCollection& pictures) {
        std::erase_if(pictures.Configs, [pictureId](const PictureConfig& config) { return config.ID == pictureId; });
    });
    DataManager* data = DataManager::Instance();
    if (data && data->GameData()) {
        std::erase_if(data->GameData()->PictureDatas,
                      [pictureId](const auto& entry) { return entry->ConfigID == pictureId; });
        std::erase_if(data->GameData()->MyWorkDatas, [pictureId](const auto& work) {
            if (work->ConfigID != pictureId) return false;
            MiniatureCache::Forget("work-" + work->ID);
            return true;
        });
        data->Save();
    }
    TellAndReloadLobby("The picture is deleted", true);
    return true;
}

std::string PictureImportFlow::Import(const std::filesystem::path& file, bool& imported) {
    const std::string name = file.filename().string();
    std::string message, brief;
    imported = false;
    try {
        const std::filesystem::path& folder = UserCatalogue::Folder();
        if (folder.empty()) throw LineArtError(LineArtError::Kind::NotSaved, "there is no data folder to keep it in");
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
        brief = "Added to My pictures";
    } catch (const LineArtError& error) {
        message = "\"" + name + "\" cannot be imported: " + error.what();
        brief = error.Brief();
    }
    // The toast has room for a few words; the whole story goes to the log.
    Log::Info(message);
    TellAndReloadLobby(brief, imported);
    return message;
}

}  // namespace hueleaf
