#include "game/lobby/PictureImportFlow.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>

#include "engine/async/Routine.h"
#include "engine/async/ScopedCount.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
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
#include "game/shell/SceneComunicator.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

int PictureImportFlow::_pending = 0;
int PictureImportFlow::_preparing = 0;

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
    // The lobby is built again without the picture, on the filter it was deleted from.
    if (SceneComunicator* hand = SceneComunicator::Instance()) {
        hand->LobbyPlace.OpenPictureSelect = true;
        hand->LobbyPlace.KeepGalleryTheme = true;
    }
    TellAndReloadLobby("The picture is deleted", true);
    return true;
}

void PictureImportFlow::AddPlayersPictures(const std::filesystem::path& folder) {
    ChangeCatalogue([&folder](PictureConfigCollection& pictures) {
        CatalogueLoader::AddUserPictures(pictures, folder, PictureGenerator::Finish);
    });
    if (DataManager* data = DataManager::Instance()) {
        data->UpdatePictureData();
        data->Save();
    }
}

void PictureImportFlow::TakeOutsideImports() {
    const std::filesystem::path& folder = UserCatalogue::Folder();
    const ConfigManager* manager = ConfigManager::Instance();
    const auto pictures = manager ? manager->GetConfig<PictureConfigCollection>() : nullptr;
    if (folder.empty() || !pictures) return;
    std::vector<UserCatalogue::Entry> entries;
    try {
        entries = UserCatalogue::Read(folder);
    } catch (const std::exception& error) {
        Log::Error(std::string("the player's pictures are not read again: ") + error.what());
        return;
    }
    const bool anyNew = std::any_of(entries.begin(), entries.end(),
                                    [&](const UserCatalogue::Entry& entry) { return !pictures->GetPicture(entry.ID); });
    if (!anyNew) return;
    AddPlayersPictures(folder);
}

std::string PictureImportFlow::WhatGoesWith(std::int32_t pictureId) {
    std::size_t works = 0;
    if (DataManager* data = DataManager::Instance())
        for (const auto& work : data->GetMyWorkDatas()) works += work && work->ConfigID == pictureId ? 1 : 0;
    if (works == 0) return "";
    if (works == 1) return "Your work of it goes too.";
    return "Your " + std::to_string(works) + " works of it go too.";
}

PictureImportFlow::Outcome PictureImportFlow::Filed(const std::filesystem::path& file,
                                                    const PictureImporter::Prepared& prepared) {
    const std::filesystem::path& folder = UserCatalogue::Folder();
    if (folder.empty()) throw LineArtError(LineArtError::Kind::NotSaved, "there is no data folder to keep it in");
    const PictureImporter::Imported picture = PictureImporter::File(prepared, file, folder);
    AddPlayersPictures(folder);
    return {"\"" + NameOf(file) + "\" is in My pictures, with " + std::to_string(picture.Regions) + " areas to colour",
            "Added to My pictures", true};
}

PictureImportFlow::Outcome PictureImportFlow::Refused(const std::filesystem::path& file, const LineArtError& error) {
    return {"\"" + NameOf(file) + "\" cannot be imported: " + error.what(), error.Brief(), false};
}

void PictureImportFlow::Announce(const Outcome& outcome) {
    // The toast has room for a few words; the whole story goes to the log.
    Log::Info(outcome.Message);
    TellAndReloadLobby(outcome.Brief, outcome.Imported);
}

std::string PictureImportFlow::NameOf(const std::filesystem::path& file) { return file.filename().string(); }

std::string PictureImportFlow::Import(const std::filesystem::path& file, bool& imported) {
    Outcome outcome;
    try {
        outcome = Filed(file, PictureImporter::Prepare(file));
    } catch (const LineArtError& error) {
        outcome = Refused(file, error);
    }
    Announce(outcome);
    imported = outcome.Imported;
    return outcome.Message;
}

void PictureImportFlow::ImportInBackground(const std::filesystem::path& file, Done done) {
    GameManager* owner = GameManager::Instance();
    if (owner == nullptr) {
        bool imported = false;
        const std::string message = Import(file, imported);
        if (done) done(message, imported);
        return;
    }
    StartRoutine(*owner, ImportRoutine(file, std::move(done)));
}

Task<> PictureImportFlow::ImportRoutine(std::filesystem::path file, Done done) {
    const ScopedCount pending(_pending);
    // One at a time, in turn: each page takes most of a hundred megabytes while it is read.
    co_await WaitUntil([] { return _preparing == 0; });
    std::optional<PictureImporter::Prepared> prepared;
    std::optional<LineArtError> failure;
    {
        const ScopedCount preparing(_preparing);
        Tell("Importing \"" + NameOf(file) + "\"...");
        // Declared last, so a routine ended early waits for the worker before the rest goes.
        std::future<void> worker = std::async(std::launch::async, [&file, &prepared, &failure] {
            try {
                prepared = PictureImporter::Prepare(file);
            } catch (const LineArtError& error) {
                failure = error;
            }
        });
        co_await WaitUntil([&worker] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        worker.get();
    }
    Outcome outcome;
    try {
        if (failure) throw *failure;
        outcome = Filed(file, *prepared);
    } catch (const LineArtError& error) {
        outcome = Refused(file, error);
    }
    Announce(outcome);
    if (done) done(outcome.Message, outcome.Imported);
}

}  // namespace hueleaf
