/*
 * Copies object trees and checks where the references in the copy lead. Each test fills a Holder
 * on the source, calls Instantiate and compares the two: plain values are carried over, references
 * into the tree point at the matching part of the copy, and references to anything else stay as
 * they were.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"

namespace hueleaf {
namespace {

class Holder : public Component {
    HUELEAF_COMPONENT(Holder)
public:
    int value = 0;
    // Set to a child of the holder's own object, so a copy has to be redirected to its own child.
    Ref<GameObject> inside;
    // Set to an object that is not part of the copied tree, so the copy keeps the same target.
    Ref<GameObject> outside;
    Ref<Holder> self;
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }
    Engine engine;
};

TEST_F(InstantiateTest, CopiesFieldsAndRemapsReferencesInsideTheTree) {
    GameObject* outsider = GameObject::Create("Outsider");
    auto source = GameObject::CreateTemplate("Root");
    auto* holder = source->AddComponent<Holder>();
    holder->value = 7;
    holder->outside = outsider;
    // A reference from the component to itself is the smallest case of one inside the tree.
    holder->self = holder;
    source->GetRectTransform()->SetSizeDelta({40, 30});

    GameObject* copy = Instantiate(*source);
    auto* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, holder);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->outside.Get(), outsider);
    EXPECT_EQ(copied->self.Get(), copied);
    EXPECT_EQ(copy->GetRectTransform()->SizeDelta(), (Vector2{40, 30}));
    // The copied transform must name the copy as its object, not the source.
    EXPECT_EQ(copy->GetRectTransform()->GetGameObject(), copy);
}

TEST_F(InstantiateTest, ReferencesToChildrenFollowTheCopy) {
    GameObject* original = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", original);
    auto* holder = original->AddComponent<Holder>();
    holder->inside = child;

    GameObject* copy = Instantiate(*original);
    auto* copied = copy->GetComponent<Holder>();
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copied->inside.Get(), copy->GetChild(0));
    // Destroying the original child empties the original's reference at once and leaves the copy's
    // alone, so the two do not share a child.
    Object::Destroy(child);
    EXPECT_FALSE(holder->inside);
    EXPECT_TRUE(copied->inside);
}

}  // namespace
}  // namespace hueleaf
