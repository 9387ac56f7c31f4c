#include "game/scenes/StartupSceneLayout.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsHooks.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/BannerAdsManager.h"
#include "game/ads/MainThreadDispatcher.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/CloudServicesManager.h"
#include "game/analytics/RemoteConfigControl.h"
#include "game/base/UIManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/data/DataManager.h"
#include "game/notifications/NotificationAssets.h"
#include "game/notifications/NotificationManager.h"
#include "game/scenes/ConsentFormLayout.h"
#include "game/scenes/InitViewLayout.h"
#include "game/scenes/InternetNoticeLayout.h"
#include "game/scenes/SaveTroubleNoticeLayout.h"
#include "game/scenes/LoadingScreenLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/InitView.h"
#include "game/shell/InitializeController.h"
#include "game/shell/SceneComunicator.h"
#include "platform/services/Services.h"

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
    // The remote values must outlive every scene, as the ad managers read them all run long.
    GameObject::Create("RemoteConfigControl", root)->AddComponent<RemoteConfigControl>();
    // These keep their own objects across scene loads.
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    GameObject::Create("CloudServicesManager")->AddComponent<CloudServicesManager>();
    BuildAdManagers();
    BuildReminders();
}

void StartupSceneLayout::BuildAdManagers() {
    // Each keeps its own object across scene loads once created.
    MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher"));
    AdsManager::AddTo(*GameObject::Create("AdsManager"));
    BannerAdsManager::AddTo(*GameObject::Create("BannerAdsManager"));
    AppOpenAdManager::AddTo(*GameObject::Create("AppOpenAdManager"));
    AdsHooks::Install();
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
    ConsentFormLayout::Build();
    InternetNoticeLayout::Build();
    SaveTroubleNoticeLayout::Build();
    InitView* view = InitViewLayout::Build();

    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    screens->SetViews({view});

    auto* controller = GameObject::Create("InitializeController")->AddComponent<InitializeController>();
    controller->SetView(view);
}

}  // namespace hueleaf
