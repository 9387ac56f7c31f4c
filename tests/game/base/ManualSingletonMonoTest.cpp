/*
 * Exercises a component singleton that has to be placed by hand. The accessor returns the
 * registered component or null and creates nothing. The first component to become active takes the
 * slot, later ones live on beside it, and destroying the holder empties the slot for the next
 * newcomer.
 */
#include "game/base/ManualSingletonMono.h"

#include "tests/game/base/ShellFixture.h"

namespace hueleaf {

class ShellManualProbe : public ManualSingletonMono<ShellManualProbe> {
    HUELEAF_COMPONENT(ShellManualProbe)
};

namespace {

using ManualSingletonMonoTest = testing::ShellFixture;

// The second component stays alive but unregistered, so after the first is destroyed the accessor
// gives null even though a component of the type still exists.
TEST_F(ManualSingletonMonoTest, FirstCreatedRegistersLaterOnesAreLeftAlone) {
    EXPECT_EQ(ShellManualProbe::Instance(), nullptr) << "nothing is created on access";
    EXPECT_EQ(engine.Scenes().ActiveScene()->Roots().size(), 0u);

    ShellManualProbe* first = ShellManualProbe::AddTo(*GameObject::Create("A"));
    ShellManualProbe* second = GameObject::Create("B")->AddComponent<ShellManualProbe>();
    EXPECT_EQ(ShellManualProbe::Instance(), first);
    EXPECT_TRUE(second->IsAlive());

    Object::Destroy(first->GetGameObject());
    EXPECT_EQ(ShellManualProbe::Instance(), nullptr) << "the survivor does not take over on its own";
}

// Destruction clears the slot only for the registered component. Once first is gone the slot is
// free, so third can take it.
TEST_F(ManualSingletonMonoTest, DestroyingTheUnregisteredOneKeepsTheRegistration) {
    ShellManualProbe* first = GameObject::Create("A")->AddComponent<ShellManualProbe>();
    ShellManualProbe* second = GameObject::Create("B")->AddComponent<ShellManualProbe>();
    Object::Destroy(second->GetGameObject());
    EXPECT_EQ(ShellManualProbe::Instance(), first);
    Object::Destroy(first->GetGameObject());
    ShellManualProbe* third = GameObject::Create("C")->AddComponent<ShellManualProbe>();
    EXPECT_EQ(ShellManualProbe::Instance(), third);
}

TEST_F(ManualSingletonMonoTest, RegistersOnlyWhenItsObjectFirstBecomesActive) {
    GameObject* object = GameObject::Create("Later");
    // Switched off before the component is added; otherwise the component would register at once.
    object->SetActive(false);
    ShellManualProbe* probe = object->AddComponent<ShellManualProbe>();
    EXPECT_EQ(ShellManualProbe::Instance(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(ShellManualProbe::Instance(), probe);
}

}  // namespace
}  // namespace hueleaf
