/*
 * Drives an asynchronous scene change frame by frame through a headless engine. Boot is opened
 * with one object moved to the persistent scene and another left behind, then Lobby is loaded with
 * activation held back and later released. The two objects show what the swap keeps and what it
 * destroys.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hueleaf {
namespace {

class Marker : public Component {
    HUELEAF_COMPONENT(Marker)
public:
    int id = 0;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Boot", [](Scene&) { GameObject::Create("Keeper")->AddComponent<Marker>()->id = 1; });
        engine.Scenes().Register("Lobby", [](Scene&) { GameObject::Create("LobbyRoot")->AddComponent<Marker>()->id = 2; });
        engine.Scenes().OpenFirstScene("Boot");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Engine::kHeadlessStep);
    }
    Engine engine;
};

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentAndSwapsScenesWhenAllowed) {
    GameObject* keeper = engine.Scenes().ActiveScene()->FindRoot("Keeper");
    engine.Scenes().DontDestroyOnLoad(*keeper);
    GameObject* doomed = GameObject::Create("Doomed");
    // The reference tests false once its object is destroyed, so it can be checked after the swap,
    // when the raw pointer would dangle.
    Ref<GameObject> doomedRef(doomed);

    auto operation = engine.Scenes().LoadSceneAsync("Lobby");
    operation->AllowSceneActivation = false;
    EXPECT_EQ(operation->Progress(), 0.0f);
    // Progress must wait at 0.9, with Boot still active and its objects alive, however finished
    // the loading is.
    Frames(3);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(engine.Scenes().ActiveScene()->GetName(), "Boot");
    EXPECT_TRUE(doomedRef);

    operation->AllowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    EXPECT_FALSE(doomedRef);
    EXPECT_NE(engine.Scenes().PersistentScene()->FindRoot("Keeper"), nullptr);
}

}  // namespace
}  // namespace hueleaf
