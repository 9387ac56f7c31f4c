#include "game/scenes/StartupSceneLayout.h"

#include "engine/core/GameObject.h"
#include "game/base/UIManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/data/DataManager.h"
#include "game/notifications/NotificationAssets.h"
#include "game/notifications/NotificationManager.h"
#include "game/scenes/InitViewLayout.h"
#include "game/scenes/LoadingScreenLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/InitView.h"
#include "game/shell/InitializeController.h"
#include "game/shell/SceneComunicator.h"
#include "platform/Services.h"

namespace hueleaf {

void StartupSceneLayout::BuildManagers(std::vector<std::shared_ptr<const ConfigCollection>> catalogues) {
    // The game manager keeps its whole object across scene loads, so the managers every scene
    // must meet again sit under it.
    GameObject* root = GameObject::Create("GameManager");
    GameManager::AddTo(*root);
    DataManager::AddTo(*GameObject::Create("DataManager", root));
    ConfigManager* configs = ConfigManager::AddTo(*GameObject::Create("ConfigManager", root));
    configs->SetConfigs(std::move(catalogues));
    SceneComunicator::AddTo(*GameObject::Create("SceneComunicator", root));
    BuildReminders();
}

void StartupSceneLayout::BuildReminders() {
    // Its own root object: the manager keeps itself across scene loads.
    auto* reminders = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    NotificationAssets assets = NotificationAssets::Load(CatalogueLoader::AssetDirectory());
    reminders->data = std::move(assets.Config);
    reminders->contents = std::move(assets.Contents);
    reminders->manager = &Services::Current().Notifications();
}

void StartupSceneLayout::Build(std::vector<std::shared_ptr<const ConfigCollection>> catalogues) {
    BuildManagers(std::move(catalogues));
    LoadingScreenLayout::Build();
    InitView* view = InitViewLayout::Build();

    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    screens->SetViews({view});

    auto* controller = GameObject::Create("InitializeController")->AddComponent<InitializeController>();
    controller->SetView(view);
}

}  // namespace hueleaf
