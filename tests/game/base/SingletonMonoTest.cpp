/*
 * Exercises a component singleton that finds or makes its own instance. The accessor returns the
 * cached component if it is alive, otherwise searches for an active one, and creates a named root
 * object if the search finds none. Placing a component does not fill the cache; the first access
 * does. Tests therefore check IsInstanceAlive, which looks at the cache without filling it, before
 * they call Instance.
 */
#include "game/base/SingletonMono.h"

#include "engine/core/Scene.h"
#include "game/data/DataManager.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {

class ShellProbeManager : public SingletonMono<ShellProbeManager> {
    HUELEAF_COMPONENT(ShellProbeManager)
public:
    // Marks an instance, so a test can tell which one the accessor returned.
    int value = 0;
};

namespace {

using SingletonMonoTest = testing::ShellFixture;

// The second access must give the same pointer, which shows that the created object was cached and
// not made again.
TEST_F(SingletonMonoTest, CreatesANamedObjectWhenNoneExists) {
    EXPECT_FALSE(ShellProbeManager::IsInstanceAlive());
    ShellProbeManager* made = ShellProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->GetName(), "[@ShellProbeManager]");
    EXPECT_EQ(engine.Scenes().ActiveScene()->FindRoot("[@ShellProbeManager]"), made->GetGameObject());
    EXPECT_TRUE(ShellProbeManager::IsInstanceAlive());
    EXPECT_EQ(ShellProbeManager::Instance(), made);
}

TEST_F(SingletonMonoTest, DataManagerAccessorCreatesAnEmptyManagerWhenNoneIsPlaced) {
    DataManager* manager = DataManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject()->GetName(), "[@DataManager]");
    EXPECT_EQ(manager->GameData(), nullptr) << "no data until LoadData runs";
    EXPECT_EQ(DataManager::Instance(), manager);
}

// The holder sits under a parent, so the search has to reach below the root objects. AddTo also
// renames the holder to the class name.
TEST_F(SingletonMonoTest, FindsAnExistingActiveObjectBeforeCreating) {
    GameObject* parent = GameObject::Create("Managers");
    GameObject* child = GameObject::Create("Holder", parent);
    ShellProbeManager* placed = ShellProbeManager::AddTo(*child);
    EXPECT_EQ(child->GetName(), "ShellProbeManager");
    EXPECT_FALSE(ShellProbeManager::IsInstanceAlive()) << "placing one does not fill the cache";
    EXPECT_EQ(ShellProbeManager::Instance(), placed);
    EXPECT_EQ(engine.Scenes().ActiveScene()->FindRoot("[@ShellProbeManager]"), nullptr);
}

// An inactive component is passed over by the search, so a second one is created while the hidden
// one still exists.
TEST_F(SingletonMonoTest, InactiveObjectsAreNotFound) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    ShellProbeManager* placed = hidden->AddComponent<ShellProbeManager>();
    ShellProbeManager* found = ShellProbeManager::Instance();
    EXPECT_NE(found, placed);
    EXPECT_EQ(found->GetGameObject()->GetName(), "[@ShellProbeManager]");
}

// While first is alive the cache answers and second is ignored. After first is destroyed the next
// access searches again and finds second, recognised by its value of 2, instead of creating a
// fresh one with 0.
TEST_F(SingletonMonoTest, KeepsTheCachedOneWhileASecondExistsAndSearchesAgainAfterItDies) {
    ShellProbeManager* first = ShellProbeManager::AddTo(*GameObject::Create("A"));
    EXPECT_EQ(ShellProbeManager::Instance(), first);
    ShellProbeManager* second = ShellProbeManager::AddTo(*GameObject::Create("B"));
    second->value = 2;
    EXPECT_EQ(ShellProbeManager::Instance(), first);
    EXPECT_TRUE(second->IsAlive()) << "the base does not reject a second instance";

    Object::Destroy(first->GetGameObject());
    EXPECT_FALSE(ShellProbeManager::IsInstanceAlive());
    ShellProbeManager* next = ShellProbeManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value, 2);
}

// The value 9 shows that the kept instance was reached after the scene change; a newly created one
// would hold 0.
TEST_F(SingletonMonoTest, PersistentInstanceIsFoundFromTheNextScene) {
    GameObject* keeper = GameObject::Create("Keeper");
    ShellProbeManager* kept = ShellProbeManager::AddTo(*keeper);
    kept->value = 9;
    engine.Scenes().DontDestroyOnLoad(*keeper);
    engine.Scenes().Register("Next", [](Scene&) {});
    LoadAndActivate("Next");
    EXPECT_EQ(ShellProbeManager::Instance()->value, 9);
}

}  // namespace
}  // namespace hueleaf
