/*
 * Tests how catalogues are looked up by class. The fixture opens a scene, turns logging on and
 * adds a ConfigManager to a new object; the tests then give it catalogues through SetConfigs, ask
 * by type, and count the matching lines in the services' journal. A lookup that fails must leave a
 * trace there, but not at error level.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/base/Logger.h"
#include "game/base/Logger.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/ConfigManager.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureConfigCollection.h"
#include "platform/JournalEntry.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

class ConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        // The logging switch outlives the fixture, so its state is saved before it is changed and
        // put back in TearDown. Otherwise later tests in the same process would run with logging
        // on.
        wasLogging = Logger::IsEnabled();
        Logger::SetEnabled(true);
        manager = ConfigManager::AddTo(*GameObject::Create("Configs"));
    }
    void TearDown() override { Logger::SetEnabled(wasLogging); }
    [[nodiscard]] std::size_t NotFoundLines() {
        std::size_t count = 0;
        // Looks through log lines of any level and adds 1 for each whose first argument contains
        // the phrase.
        for (const auto& entry : services.GetJournal().Find("log"))
            count += entry.Args[0].get<std::string>().find("NO CONFIG FOUND") != std::string::npos;
        return count;
    }
    Services services;
    Engine engine;
    bool wasLogging = false;
    ConfigManager* manager = nullptr;
};

TEST_F(ConfigManagerTest, CataloguesAreKnownByTheirClassName) {
    EXPECT_EQ(PictureConfigCollection().ID(), "PictureConfigCollection");
    EXPECT_EQ(BaseColorButtonConfigCollection().ID(), "BaseColorButtonConfigCollection");
    EXPECT_EQ(OverlaySpriteConfigCollection().ID(), "OverlaySpriteConfigCollection");
}

TEST_F(ConfigManagerTest, GetConfigReturnsTheFirstCatalogueOfTheClass) {
    auto colours = std::make_shared<BaseColorButtonConfigCollection>();
    auto firstPictures = std::make_shared<PictureConfigCollection>();
    auto secondPictures = std::make_shared<PictureConfigCollection>();
    manager->SetConfigs({colours, firstPictures, secondPictures});
    // Shared pointers compare by address, so this tells the first of two equally empty catalogues
    // from the second.
    EXPECT_EQ(manager->GetConfig<PictureConfigCollection>(), firstPictures);
    EXPECT_EQ(manager->GetConfig<BaseColorButtonConfigCollection>(), colours);
    EXPECT_EQ(NotFoundLines(), 0u);
}

TEST_F(ConfigManagerTest, AMissingCatalogueIsNoneAndLoggedQuietly) {
    manager->SetConfigs({std::make_shared<PictureConfigCollection>()});
    EXPECT_EQ(manager->GetConfig<OverlaySpriteConfigCollection>(), nullptr);
    EXPECT_EQ(NotFoundLines(), 1u);
    // The silent logger writes nothing in release builds: nothing reaches the error level.
    EXPECT_TRUE(services.GetJournal().Find("log", "Error").empty());
}

}  // namespace
}  // namespace hueleaf
