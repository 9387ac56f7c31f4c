#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/scenes/PlaceholderSceneLayout.h"
#include "game/scenes/StartupSceneLayout.h"
#include "game/shell/GameManager.h"
#include "platform/Log.h"

namespace hueleaf {

void GameScenes::RegisterAll(SceneManager& scenes) {
    RegisterAll(scenes, [] { return CatalogueLoader::LoadAll(); });
}

void GameScenes::RegisterAll(SceneManager& scenes, CatalogueSource catalogues) {
    scenes.Register(kStartupScene, [catalogues = std::move(catalogues)](Scene&) { StartupSceneLayout::Build(catalogues()); });
    scenes.Register(GameManager::kLobbyScene, [](Scene&) { BuildLobby(); });
    scenes.Register(GameManager::kGameplayScene, [](Scene&) { BuildGameplay(); });
}

void GameScenes::BuildLobby() {
    // Until the gallery exists, the lobby opens the first picture of the catalogue.
    PlaceholderSceneLayout::Build("Lobby", "PlayButton", "Play", [] {
        const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
        if (!catalogue || catalogue->Configs.empty()) {
            Log::Error("Lobby: the picture catalogue is empty; nothing to open");
            return;
        }
        GameManager::Instance()->PlayPaint(catalogue->Configs.front().ID, false, nullptr);
    });
}

void GameScenes::BuildGameplay() {
    PlaceholderSceneLayout::Build("Gameplay", "BackButton", "Back", [] { GameManager::Instance()->BackToLobby(); });
}

}  // namespace hueleaf
