/*
 * Drives the Show, Hide, Init and SetSortOrder calls of a UIView and checks them against the
 * Canvas and CanvasGroup on the same object. MakeView builds that trio and keeps the canvas and
 * group in the fixture, so the tests can read or alter them behind the view's back. Two further
 * tests cover the Key text and a view that has neither component.
 */
#include "game/base/UIView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {

class ShellPlainView : public UIView {
    HUELEAF_COMPONENT(ShellPlainView)
};

namespace menus {
class ShellNestedView : public UIView {
    HUELEAF_COMPONENT(ShellNestedView)
};
}  // namespace menus

namespace {

class UIViewTest : public testing::ShellFixture {
protected:
    // The canvas and group go on before the view, because the first test expects the canvas to be
    // off as soon as the view has been added.
    ShellPlainView* MakeView() {
        GameObject* object = GameObject::Create("ShellPlainView");
        canvas = object->AddComponent<Canvas>();
        group = object->AddComponent<CanvasGroup>();
        return object->AddComponent<ShellPlainView>();
    }
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(UIViewTest, CreationHidesTheCanvasAndShowHideSwitchCanvasAndInput) {
    ShellPlainView* view = MakeView();
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_FALSE(view->IsShowing());

    view->Show();
    EXPECT_TRUE(view->IsShowing());
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_TRUE(group->Interactable());

    view->Hide();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_FALSE(group->Interactable());
}

TEST_F(UIViewTest, RepeatedShowOrHideChangesNothing) {
    ShellPlainView* view = MakeView();
    view->Show();
    // Someone else switched the input off while the screen is up: a second Show must not undo it.
    group->SetInteractable(false);
    view->Show();
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(canvas->IsEnabled());

    // The view is hidden here, then both parts are switched on by hand. The second Hide must see
    // that nothing is showing and leave them on.
    view->Hide();
    group->SetInteractable(true);
    canvas->SetEnabled(true);
    view->Hide();
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(canvas->IsEnabled());
}

TEST_F(UIViewTest, InitHidesWithoutTouchingTheFadeGroup) {
    ShellPlainView* view = MakeView();
    view->Show();
    // Unlike Hide, Init leaves the group interactable while it turns the canvas off.
    view->Init();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_TRUE(group->Interactable());
    // Hidden again, so the next Show really shows.
    view->Show();
    EXPECT_TRUE(canvas->IsEnabled());
}

TEST_F(UIViewTest, SortOrderGoesToTheCanvas) {
    ShellPlainView* view = MakeView();
    view->SetSortOrder(7);
    EXPECT_EQ(canvas->SortingOrder(), 7);
}

TEST_F(UIViewTest, KeyIsTheClassNameWithInnerNamespacesOnly) {
    EXPECT_EQ(MakeView()->Key(), "ShellPlainView");
    GameObject* object = GameObject::Create("Nested");
    object->AddComponent<Canvas>();
    // The outer hueleaf namespace is dropped from the key, while menus:: stays.
    EXPECT_EQ(object->AddComponent<menus::ShellNestedView>()->Key(), "menus::ShellNestedView");
}

TEST_F(UIViewTest, ScreenWithoutCanvasOrGroupStillTracksItsState) {
    auto* view = GameObject::Create("Bare")->AddComponent<ShellPlainView>();
    view->Show();
    EXPECT_TRUE(view->IsShowing());
    view->Hide();
    EXPECT_FALSE(view->IsShowing());
}

}  // namespace
}  // namespace hueleaf
