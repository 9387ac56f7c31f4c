/*
 * Ties each scene name to the function that fills the scene. The start-up callback also fetches
 * the catalogues and passes them to its layout.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/CatalogueLoader.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/painting/PictureGenerator.h"
#include "game/scenes/GameplaySceneLayout.h"
#include "game/scenes/LobbySceneLayout.h"
#include "game/scenes/PlaceholderSceneLayout.h"
#include "game/scenes/StartupSceneLayout.h"
#include "game/shell/GameManager.h"
#include "platform/Log.h"

namespace hueleaf {

void GameScenes::RegisterAll(SceneManager& scenes) {
    RegisterAll(scenes, [] { return CatalogueLoader::LoadAll(PictureGenerator::Finish); });
}

void GameScenes::RegisterAll(SceneManager& scenes, CatalogueSource catalogues) {
    // The source is moved into the callback and called when the scene is built, not at
    // registration, so nothing is loaded here. It must hold a function: calling an empty
    // std::function throws.
    scenes.Register(kStartupScene, [catalogues = std::move(catalogues)](Scene&) { StartupSceneLayout::Build(catalogues()); });
    scenes.Register(GameManager::kLobbyScene, [](Scene&) { BuildLobby(); });
    scenes.Register(GameManager::kGameplayScene, [](Scene&) { BuildGameplay(); });
}

void GameScenes::BuildLobby() { LobbySceneLayout::Build(); }

void GameScenes::BuildGameplay() { GameplaySceneLayout::Build(); }

}  // namespace hueleaf
