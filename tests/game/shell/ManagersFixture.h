/*
 * Sets up the shell for tests that need the managers and the overlay together. The constructor
 * stores a recipe for the main scene in buildMain without running it; SetUp lets the base fixture
 * go first, then registers the two extra scenes and looks up the overlay and its panel.
 */
#pragma once
#include "game/content/ConfigManager.h"
#include "game/scenes/LoadingScreenLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneComunicator.h"
#include "tests/game/base/ShellFixture.h"
#include "tests/game/shell/TestCatalogue.h"

namespace hueleaf::testing {

// The long-lived managers and the loading overlay in scene "Main", with a two-picture catalogue,
// and bare "Lobby" and "Gameplay" scenes to move between.
class ManagersFixture : public ShellFixture {
protected:
    ManagersFixture() {
        buildMain = [] {
            GameObject* root = GameObject::Create("GameManager");
            GameManager::AddTo(*root);
            SceneComunicator::AddTo(*GameObject::Create("SceneComunicator", root));
            // Picture 1 keeps the default isAds of false and picture 2 sets it, so both kinds are
            // on hand.
            ConfigManager::AddTo(*GameObject::Create("ConfigManager", root))
                ->SetConfigs({MakeCatalogue({{1}, {2, true}})});
            LoadingScreenLayout::Build();
        };
    }
    void SetUp() override {
        ShellFixture::SetUp();
        engine.Scenes().Register("Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
        engine.Scenes().Register("Gameplay", [](Scene&) { GameObject::Create("GameplayRoot"); });
        // Has to follow the base SetUp, since the next line dereferences the instance that the
        // built scene provides.
        overlay = LoadingScreen::Instance();
        panel = overlay->GetGameObject()->FindChild("PictureLoadingPanel");
    }
    [[nodiscard]] std::string ActiveScene() { return engine.Scenes().ActiveScene()->GetName(); }

    LoadingScreen* overlay = nullptr;
    GameObject* panel = nullptr;
};

}  // namespace hueleaf::testing
