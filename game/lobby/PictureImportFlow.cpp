/*
 * Brings a player's file into the game as a picture to colour, and takes such pictures out again.
 * A background import reads the file on a worker thread, may put the page to the player in
 * PhotoPageView, then files it in the user's folder, adds it to the catalogue and the player's
 * data, and announces the outcome. Refusals travel as LineArtError until they become an Outcome.
 * Two static counts link the routines: one marks reading in progress, the other makes files wait
 * their turn to be read.
 */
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
#include "game/lobby/PhotoPageView.h"
#include "game/painting/PictureGenerator.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneComunicator.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

// Held while a page is read or traced, and let go while a question waits for the player.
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

// Lets `change` edit a copy of the first picture catalogue found, then hands the whole list back
// with the copy in the old one's place. Without a ConfigManager `change` is not called.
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
    // The scene is loaded again just when the lobby is the active one; elsewhere the message is
    // shown and the player stays where they are.
    if (reload && scene && scene->GetName() == GameManager::kLobbyScene && GameManager::Instance())
        ReloadLobbyThenTell(message);
    else
        Tell(message);
}

// The folder comes first: if removing the entry fails, the catalogue, the works and the kept
// miniatures stay as they were. An id below kFirstId is turned away, and a false from Remove ends
// the deletion without a message.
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
        // The test also forgets the work's miniature; std::erase_if runs it once per work, so this
        // happens once for each work erased.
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

// Compares the folder with the catalogue by id. With two pictures loaded and a third entry in the
// folder, the third is found missing and the folder is added; with no new id nothing is changed or
// saved. A folder that cannot be read leaves the catalogue alone.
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

// Words the loss of the works that Delete erases by the same ConfigID: none gives an empty string,
// one the singular, three "Your 3 works of it go too." Null entries are not counted.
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

PhotoPageView* PictureImportFlow::PhotoQuestion() {
    const UIManager* screens = UIManager::Instance();
    return screens ? screens->GetView<PhotoPageView>() : nullptr;
}

// Asks about the page, tracing it again whenever the player picks another detail. A successful
// trace replaces `prepared`, which lives in ImportRoutine's frame, so the caller files the newest
// page.
Task<bool> PictureImportFlow::KeepsPage(std::filesystem::path file, PictureImporter::Prepared& prepared, bool photo) {
    const Ref<PhotoPageView> question = PhotoQuestion();
    // The lobby was left while the photo was traced.
    if (!question) co_return false;
    // Shared with the dialog's callbacks, which may outlive this routine if it is ended early.
    const auto answer = std::make_shared<std::optional<bool>>();
    const auto wanted = std::make_shared<PhotoTracer::Detail>(kPhotoDetail);
    PhotoTracer::Detail shown = *wanted;
    // Only a photo's page can be traced again; a drawing's is asked about in words of its own.
    PhotoPageView::Retrace retrace;
    if (photo) retrace = [wanted](PhotoTracer::Detail detail) { *wanted = detail; };
    question->Ask(prepared.Masks, shown, [answer](bool keep) { *answer = keep; }, std::move(retrace),
                  photo ? "" : "Too many areas. Join the smallest ones?");
    while (true) {
        // Wakes on an answer, on the dialog being gone, or on a detail other than the one shown. A
        // step picked during a trace leaves `wanted` different from `shown`, so the loop goes
        // round again.
        co_await WaitUntil([&] { return answer->has_value() || !question || *wanted != shown; });
        if (answer->has_value() || !question) break;
        // Another step of detail: traced anew on the worker, the page shown meanwhile kept.
        shown = *wanted;
        // Scoped to the loop body, so the count drops before the next wait for the player.
        const ScopedCount pending(_pending);
        Reading again = co_await Read(file, {.Photo = true, .Detail = shown}, "");
        if (again.prepared)
            prepared = std::move(*again.prepared);
        else
            Log::Error(std::string("the photo is not traced again: ") + again.failure->what());
        // Called after a failed trace too: the earlier page stays, and ShowPage turns the keep
        // button back on.
        if (question) question->ShowPage(prepared.Masks, shown);
    }
    co_return answer->value_or(false);
}

PictureImportFlow::Outcome PictureImportFlow::LetGo(const std::filesystem::path& file) {
    return {"\"" + NameOf(file) + "\" is not kept: the player turned its page down", "The page is not kept", false};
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

// Does the whole import before returning and asks nothing: a failure of kind Photo or
// TooManyRegions is a refusal here, where ImportRoutine could ask. Exceptions other than
// LineArtError reach the caller, with `imported` untouched.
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
    // With no GameManager to run the routine on, the import is done here and `done` is called
    // before this returns.
    if (owner == nullptr) {
        bool imported = false;
        const std::string message = Import(file, imported);
        if (done) done(message, imported);
        return;
    }
    StartRoutine(*owner, ImportRoutine(file, std::move(done)));
}

// The worker uses `file` and `choices` by reference, so they are taken by value and live in this
// routine's frame.
Task<PictureImportFlow::Reading> PictureImportFlow::Read(std::filesystem::path file, PictureImporter::Choices choices,
                                                         std::string notice) {
    // One at a time, in turn: each page takes most of a hundred megabytes while it is read.
    co_await WaitUntil([] { return _preparing == 0; });
    const ScopedCount preparing(_preparing);
    if (!notice.empty()) Tell(notice);
    Reading reading;
    // Declared last, so a routine ended early waits for the worker before the rest goes.
    std::future<void> worker = std::async(std::launch::async, [&file, &choices, &reading] {
        try {
            reading.prepared = PictureImporter::Prepare(file, choices);
        } catch (const LineArtError& error) {
            reading.failure = error;
        }
    });
    // A wait of zero just asks whether the worker has finished, so the game goes on between
    // checks.
    co_await WaitUntil([&worker] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Rethrows what the worker did not catch; after a normal end either `prepared` or `failure` is
    // filled.
    worker.get();
    co_return reading;
}

// Reads the file as it is first and lets the kind of failure choose another reading. A drawing
// refused with TooManyRegions is read again with JoinSmallest: if that works, KeepsPage puts it to
// the player; if not, nothing is asked and the new failure is reported.
Task<> PictureImportFlow::ImportRoutine(std::filesystem::path file, Done done) {
    Reading reading;
    bool photo = false;
    bool joined = false;
    {
        // Done once the page is read: a photo's question then waits on the player, not on the game.
        const ScopedCount pending(_pending);
        reading = co_await Read(file, {}, "Importing \"" + NameOf(file) + "\"...");
        // A photo is traced into a page only where the player can be shown it before it is kept.
        photo = reading.failure && reading.failure->WhatKind() == LineArtError::Kind::Photo && PhotoQuestion();
        if (photo)
            reading = co_await Read(file, {.Photo = true, .Detail = kPhotoDetail},
                                    "Making a colouring page of \"" + NameOf(file) + "\"...");
        // A drawing with more areas than can be coloured is offered with its smallest joined.
        joined = reading.failure && reading.failure->WhatKind() == LineArtError::Kind::TooManyRegions && PhotoQuestion();
        if (joined) reading = co_await Read(file, {.JoinSmallest = true}, "");
    }
    std::optional<PictureImporter::Prepared>& prepared = reading.prepared;
    std::optional<LineArtError>& failure = reading.failure;
    const bool asks = (photo || joined) && !failure;
    // A plain reading is kept without a question. `keep` is also true after a failure, but the
    // throw below comes before Filed can be reached.
    const bool keep = !asks || co_await KeepsPage(file, *prepared, photo);
    Outcome outcome;
    try {
        // Thrown again so that reading errors and those from Filed share one handler.
        if (failure) throw *failure;
        outcome = keep ? Filed(file, *prepared) : LetGo(file);
    } catch (const LineArtError& error) {
        outcome = Refused(file, error);
    }
    Announce(outcome);
    if (done) done(outcome.Message, outcome.Imported);
}

}  // namespace hueleaf
