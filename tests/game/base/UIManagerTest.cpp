/*
 * Checks how the screen manager registers, shows, finds and closes its screens. A test makes the
 * screens, hands the manager a list to register and a list to show at start, and runs one frame,
 * in which both lists are worked through. The probe screens write their Init and Show calls to a
 * shared list, so order and skipped calls can be compared as a whole. Lookup goes by the exact
 * class of a registered screen.
 */
#include "game/base/UIManager.h"

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "platform/JournalEntry.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {

namespace {
// Shared by the probe screens of this file and emptied in the fixture's SetUp, so calls from an
// earlier test don't count.
std::vector<std::string> g_calls;
}

// Screens that note their Init and Show calls, so order and omissions are visible.
class ShellFirstView : public UIView {
    HUELEAF_COMPONENT(ShellFirstView)
public:
    void Init() override {
        // Key() gives the name of the object's actual class, so the derived probes are noted under
        // their own names without overriding anything. The base call must follow, or the screen
        // would lose its normal behaviour.
        g_calls.push_back(Key() + ".Init");
        UIView::Init();
    }
    void Show() override {
        g_calls.push_back(Key() + ".Show");
        UIView::Show();
    }
};
// Derives from the first probe on purpose: a lookup that accepted subclasses would find it when
// asked for ShellFirstView.
class ShellSecondView : public ShellFirstView {
    HUELEAF_COMPONENT(ShellSecondView)
};
class ShellThirdView : public ShellFirstView {
    HUELEAF_COMPONENT(ShellThirdView)
};

namespace {

template <class T>
T* MakeScreen(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    // The canvas is added first, so it is already on the object when the screen component arrives.
    object->AddComponent<Canvas>();
    return object->AddComponent<T>();
}

class UIManagerTest : public testing::ShellFixture {
protected:
    void SetUp() override {
        g_calls.clear();
        ShellFixture::SetUp();
    }
    // The lists must be set before the first frame runs, because that is when the manager reads
    // them. Creating the manager and filling it in one step keeps that order.
    UIManager* MakeManager(std::vector<Ref<UIView>> views, std::vector<Ref<UIView>> showOnStart) {
        GameObject* object = GameObject::Create("UI");
        UIManager* manager = UIManager::AddTo(*object);
        manager->SetViews(std::move(views));
        manager->SetShowOnStartViews(std::move(showOnStart));
        return manager;
    }
};

// The screens are listed as first, second, with only second to show. The expected calls are both
// Inits in list order and then one Show, so registration is complete before a screen is shown.
TEST_F(UIManagerTest, RegistersInListOrderOnTheFirstFrameThenShowsStartScreens) {
    auto* first = MakeScreen<ShellFirstView>("First");
    auto* second = MakeScreen<ShellSecondView>("Second");
    UIManager* manager = MakeManager({first, second}, {second});
    EXPECT_EQ(manager->GetView<ShellFirstView>(), nullptr) << "nothing is registered before the first frame";
    EXPECT_EQ(manager->GetGameObject()->GetName(), "UIManager");

    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShellFirstView.Init", "ShellSecondView.Init", "ShellSecondView.Show"}));
    EXPECT_EQ(manager->GetView<ShellFirstView>(), first);
    EXPECT_EQ(manager->GetView<ShellSecondView>(), second);
    EXPECT_TRUE(second->IsShowing());
    EXPECT_FALSE(first->IsShowing());
}

TEST_F(UIManagerTest, LookupIsByExactClassNotByBaseClass) {
    auto* second = MakeScreen<ShellSecondView>("Second");
    UIManager* manager = MakeManager({second}, {});
    Frames(1);
    EXPECT_EQ(manager->GetView<ShellFirstView>(), nullptr);
    EXPECT_EQ(manager->GetView<ShellThirdView>(), nullptr);
}

// The second ShellFirstView has a key that is already taken. Registration ends there, before its
// Init: third is not registered, and the start list is skipped although first was registered
// properly.
TEST_F(UIManagerTest, DuplicateKeyStopsRegistrationAndShowsNothing) {
    auto* first = MakeScreen<ShellFirstView>("First");
    auto* duplicate = MakeScreen<ShellFirstView>("FirstAgain");
    auto* third = MakeScreen<ShellThirdView>("Third");
    UIManager* manager = MakeManager({first, duplicate, third}, {first, third});
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShellFirstView.Init"}));
    EXPECT_EQ(manager->GetView<ShellFirstView>(), first);
    EXPECT_EQ(manager->GetView<ShellThirdView>(), nullptr);
    EXPECT_FALSE(first->IsShowing());
    const auto errors = services.GetJournal().Find("log", "Error");
    ASSERT_FALSE(errors.empty());
    // The last error must name the key, which is what a developer needs to find the double entry.
    EXPECT_NE(errors.back().Args.dump().find("ShellFirstView"), std::string::npos);
}

// Showing works on the start list directly and does not register, so the screen is visible but
// lookup gives null.
TEST_F(UIManagerTest, StartScreenMissingFromTheListIsShownButNotFound) {
    auto* first = MakeScreen<ShellFirstView>("First");
    auto* unlisted = MakeScreen<ShellThirdView>("Unlisted");
    UIManager* manager = MakeManager({first}, {unlisted});
    Frames(1);
    EXPECT_TRUE(unlisted->IsShowing());
    EXPECT_EQ(manager->GetView<ShellThirdView>(), nullptr);
}

// Both screens are shown at start, so the checks prove a change and not just the initial state.
TEST_F(UIManagerTest, CloseAllViewsHidesEveryListedScreen) {
    auto* first = MakeScreen<ShellFirstView>("First");
    auto* second = MakeScreen<ShellSecondView>("Second");
    UIManager* manager = MakeManager({first, second}, {first, second});
    Frames(1);
    manager->CloseAllViews();
    EXPECT_FALSE(first->IsShowing());
    EXPECT_FALSE(second->IsShowing());
}

// The first access caches the old scene's manager. After the load the accessor must not return it,
// and the scene name shows that the new one was found.
TEST_F(UIManagerTest, AfterASceneLoadTheAccessorReachesTheNewScenesManager) {
    UIManager* old = MakeManager({}, {});
    EXPECT_EQ(UIManager::Instance(), old);
    engine.Scenes().Register("Next", [](Scene&) { UIManager::AddTo(*GameObject::Create("UI")); });
    LoadAndActivate("Next");
    UIManager* current = UIManager::Instance();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetGameObject()->GetScene()->GetName(), "Next");
}

}  // namespace
}  // namespace hueleaf
