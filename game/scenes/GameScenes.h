#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace hueleaf {

class ConfigCollection;
class SceneManager;

// The game's scenes by name. The start-up scene is opened first and never loaded by name again.
class GameScenes {
public:
    static constexpr const char* kStartupScene = "Init";
    // Where the start-up scene gets the catalogues it hands to ConfigManager.
    using CatalogueSource = std::function<std::vector<std::shared_ptr<const ConfigCollection>>()>;

    // With the authored catalogues of the asset folder.
    static void RegisterAll(SceneManager& scenes);
    static void RegisterAll(SceneManager& scenes, CatalogueSource catalogues);

private:
    static void BuildLobby();
    static void BuildGameplay();
};

}  // namespace hueleaf
