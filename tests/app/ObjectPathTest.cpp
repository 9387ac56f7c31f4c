/*
 * Checks which objects a path pattern finds, and in what order. The fixture opens a small scene
 * and adds one root that outlives scene changes; each case then resolves a pattern and compares
 * the paths of the objects found. The last test compares the object itself, because same-named
 * siblings have equal paths.
 */
#include "app/ObjectPath.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hueleaf {
namespace {

class ObjectPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            GameObject* list = GameObject::Create("List", canvas);
            // The three siblings share a name and just the middle one gets a Label, so
            // "Item[1]/Label" finds something and "Item[0]/Label" nothing.
            for (int i = 0; i < 3; ++i) GameObject::Create("Item", list)->SetName("Item");
            GameObject::Create("Label", list->GetChild(1));
            GameObject::Create("Label", canvas);
            GameObject::Create("[@DataManager]");
        });
        engine.Scenes().OpenFirstScene("Main");
        GameObject* keeper = GameObject::Create("Keeper");
        GameObject::Create("Label", keeper);
        engine.Scenes().DontDestroyOnLoad(*keeper);
    }
    // Keeps the order and the duplicates of the result. Path() writes no index, so
    // "Canvas/List/Item" gives the same text three times.
    std::vector<std::string> Paths(const std::string& pattern) {
        std::vector<std::string> paths;
        for (GameObject* object : ObjectPath::Resolve(engine.Scenes(), pattern)) paths.push_back(object->Path());
        return paths;
    }
    Engine engine;
};

struct PathCase {
    const char* pattern;
    std::vector<std::string> expected;
};

TEST_F(ObjectPathTest, ResolvesNamesIndicesAndAnyDepth) {
    using V = std::vector<std::string>;
    const PathCase cases[] = {
        {"Canvas/List", V{"Canvas/List"}},
        {"Canvas/List/Item", V{"Canvas/List/Item", "Canvas/List/Item", "Canvas/List/Item"}},
        {"Canvas/List/Item[1]/Label", V{"Canvas/List/Item/Label"}},
        {"Canvas/List/Item[3]", V{}},
        {"Canvas/List/Item[0]/Label", V{}},
        {"**/Label", V{"Canvas/List/Item/Label", "Canvas/Label", "Keeper/Label"}},
        {"Canvas/**/Label", V{"Canvas/List/Item/Label", "Canvas/Label"}},
        {"**/Canvas", V{"Canvas"}},
        {"Keeper/Label", V{"Keeper/Label"}},
        {"[@DataManager]", V{"[@DataManager]"}},
        {"Missing", V{}},
        {"", V{}},
        // Each "**" used to multiply the paths followed: twelve of them never finished.
        {"**/**/**/**/**/**/**/**/**/**/**/**/Label", V{"Canvas/List/Item/Label", "Canvas/Label", "Keeper/Label"}},
        {"Canvas/**/**/List/**/**/Item/**/**/**/Label", V{"Canvas/List/Item/Label"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Paths(c.pattern), c.expected) << c.pattern;
}

TEST_F(ObjectPathTest, IndexPicksAmongSameNamedSiblingsOnly) {
    GameObject* list = engine.Scenes().ActiveScene()->FindRoot("Canvas")->FindChild("List");
    // Other becomes child 0 and the first Item child 1, yet "Item[0]" must still mean that first
    // Item.
    GameObject::Create("Other", list)->SetSiblingIndex(0);
    const auto found = ObjectPath::Resolve(engine.Scenes(), "Canvas/List/Item[0]");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], list->GetChild(1));
}

}  // namespace
}  // namespace hueleaf
