#include "game/scenes/StartupSceneLayout.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/CloudServicesManager.h"
#include "game/analytics/RemoteConfigControl.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/data/DataManager.h"
#include "game/scenes/ConsentFormLayout.h"
#include "game/scenes/InitViewLayout.h"
#include "game/scenes/InternetNoticeLayout.h"
#include "game/scenes/LoadingScreenLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/InitView.h"
#include "game/shell/InitializeController.h"
#include "game/shell/SceneComunicator.h"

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
    // The pacing values are read by the ad managers for the whole run.
    GameObject::Create("RemoteConfigControl", root)->AddComponent<RemoteConfigControl>();
    // These keep their own objects across scene loads.
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    GameObject::Create("CloudServicesManager")->AddComponent<CloudServicesManager>();
}

void StartupSceneLayout::Build(std::vector<std::shared_ptr<const ConfigCollection>> catalogues) {
    BuildManagers(std::move(catalogues));
    LoadingScreenLayout::Build();
    ConsentFormLayout::Build();
    InternetNoticeLayout::Build();
    InitView* view = InitViewLayout::Build();

    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    screens->SetViews({view});

    auto* controller = GameObject::Create("InitializeController")->AddComponent<InitializeController>();
    controller->SetView(view);
}

}  // namespace hueleaf
