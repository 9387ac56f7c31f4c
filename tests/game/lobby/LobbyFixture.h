#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PictureTemplate.h"
#include "game/data/DataManager.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/painting/Picture.h"
#include "game/painting/VibrationManager.h"
#include "game/scenes/LobbySceneLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneComunicator.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingPhotoAlbum.h"
#include "platform/doubles/RecordingStoreReview.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf::testing {

// The long-lived managers in "Main" and the real lobby layout in "Lobby", over a catalogue of
// bare pictures (no layers) whose themes each test chooses. The gate is recorded: every
// ShowAdUnit position is kept, and its done action runs at once unless a test holds it.
class LobbyFixture : public ShellFixture {
protected:
    LobbyFixture() {
        buildMain = [] {
            GameObject* root = GameObject::Create("GameManager");
            GameManager::AddTo(*root);
            DataManager::AddTo(*GameObject::Create("DataManager", root));
            SceneComunicator::AddTo(*GameObject::Create("SceneComunicator", root));
            ConfigManager::AddTo(*GameObject::Create("ConfigManager", root));
        };
    }
    void SetUp() override {
        // The frame is drawn from the first frame on, so exports read real pixels.
        RenderSystem& render = RenderSystem::Current();
        static_cast<void>(render);
        device = &services.Install(std::make_unique<RecordingDevice>(7));
        album = &services.Install(std::make_unique<RecordingPhotoAlbum>());
        review = &services.Install(std::make_unique<RecordingStoreReview>());
        ShellFixture::SetUp();
        engine.Scenes().Register("Lobby", [](Scene&) { LobbySceneLayout::Build(); });
        engine.Scenes().Register("Gameplay", [](Scene&) { GameObject::Create("GameplayRoot"); });
        ScreenCollaborators::Installed().ShowAdUnit = [this](std::function<void()> done, std::string position,
                                                             std::function<void()>, bool) {
            gatePositions.push_back(position);
            if (holdGate)
                heldActions.push_back(std::move(done));
            else if (done)
                done();
        };
        ScreenCollaborators::Installed().LogPictureSelectEvent = [this](std::string name) {
            gatePositions.push_back("event:" + name);
        };
    }
    void TearDown() override {
        ScreenCollaborators::Installed() = {};
        VibrationManager::isVibrateOn = true;
    }

    // The catalogue: picture i + 1 with themes[i]. Saved data is loaded for it.
    void UseCatalogue(const std::vector<PictureTheme>& themes) {
        auto catalogue = std::make_shared<PictureConfigCollection>();
        for (std::size_t i = 0; i < themes.size(); ++i) {
            auto tree = GameObject::CreateTemplate("Picture" + std::to_string(i + 1));
            tree->AddComponent<Picture>();
            tree->GetRectTransform()->SetSizeDelta({1000.0f, 1000.0f});
            PictureConfig config;
            config.ID = static_cast<std::int32_t>(i + 1);
            config.Theme = themes[i];
            config.Template = PictureTemplate::FromTree(std::move(tree));
            catalogue->Configs.push_back(std::move(config));
        }
        ConfigManager::Instance()->SetConfigs({catalogue});
        DataManager::Instance()->LoadData();
    }
    void UseCatalogueOf(std::size_t count) { UseCatalogue(std::vector<PictureTheme>(count, PictureTheme::All)); }

    // A saved work of a picture, added to the live data (as a finished colouring would).
    std::shared_ptr<MyWorkData> AddWork(std::int32_t configId, const std::string& id) {
        auto work = std::make_shared<MyWorkData>();
        work->ID = id;
        work->ConfigID = configId;
        DataManager::Instance()->GetMyWorkDatas().push_back(work);
        return work;
    }

    void LoadLobby() {
        LoadAndActivate("Lobby");
        Frames(2);
    }
    template <class T>
    T* View() {
        return UIManager::Instance()->GetView<T>();
    }
    // The picture-select screen on the panel named, as the home screen's buttons open it.
    void ShowPictureSelect(bool myWorks) {
        HandOver().IsShowMyWork = myWorks;
        View<PictureSelectView>()->Show();
        Frames(2);
    }
    // The preview of the first work in my works, opened by a tap on its cell.
    void ShowPreviewOfFirstWork() {
        ShowPictureSelect(true);
        View<PictureSelectView>()->MyWorkUIItems()[0]->OnClick();
        Frames(2);
    }
    [[nodiscard]] PersistentData& HandOver() { return SceneComunicator::Instance()->PersistentData; }
    [[nodiscard]] std::size_t JournalCount(const std::string& service, const std::string& call) {
        return services.GetJournal().Find(service, call).size();
    }
    // The first argument of the latest call of that service, as text ("" when there was none).
    [[nodiscard]] std::string LastArg(const std::string& service, const std::string& call) {
        std::string last;
        for (const auto& entry : services.GetJournal().Entries())
            if (entry.Service == service && entry.Call == call && !entry.Args.empty())
                last = entry.Args[0].is_string() ? entry.Args[0].get<std::string>() : entry.Args[0].dump();
        return last;
    }
    [[nodiscard]] bool LogContains(const std::string& text) {
        for (const auto& entry : services.GetJournal().Entries())
            if (entry.Service == "log" && entry.Args.dump().find(text) != std::string::npos) return true;
        return false;
    }

    RecordingDevice* device = nullptr;
    RecordingPhotoAlbum* album = nullptr;
    RecordingStoreReview* review = nullptr;
    std::vector<std::string> gatePositions;
    bool holdGate = false;
    std::vector<std::function<void()>> heldActions;
};

}  // namespace hueleaf::testing
