/*
 * Checks where the grid, row and column layout groups put their children, how a content size
 * fitter sizes the group, and when a layout runs again. The fixture supplies one 1000 x 2000 group
 * at the screen origin; tests add a layout component and children to it, then run a frame or call
 * Rebuild. Positions are compared as world top-left corners with y growing upwards, so a lower row
 * has a smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

// World position of a child's top-left corner.
Vector2 TopLeft(const GameObject& object) {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    return {corners[1].x, corners[1].y};
}

class LayoutGroupTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        group = Place(MakeCanvas("Canvas", 0)->GetGameObject(), "Group", {0, 0, 1000, 2000});
    }
    // Children are appended to the group, so a second call adds after the first one's. Numbering
    // restarts at Child0 in each call, which is why tests keep the returned pointers instead of
    // looking children up by name.
    std::vector<GameObject*> AddChildren(int count, Vector2 size = {50, 50}) {
        std::vector<GameObject*> children;
        for (int i = 0; i < count; ++i) {
            GameObject* child = GameObject::Create("Child" + std::to_string(i), group);
            child->GetRectTransform()->SetSizeDelta(size);
            children.push_back(child);
        }
        return children;
    }
    GameObject* group = nullptr;
};

TEST_F(LayoutGroupTest, GridPlacesCellsInRowsWithPaddingAndSpacing) {
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({200, 300});
    grid->SetSpacing({10, 20});
    // The padding order is left, right, top, bottom: 20 moves the columns right and 30 moves the
    // rows down.
    grid->SetPadding({20, 0, 30, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto children = AddChildren(7);
    // With child 2 hidden, child 3 takes the third column and child 4 opens the second row. That
    // row starts one cell and one gap lower, at 1970 - 300 - 20 = 1650.
    children[2]->SetActive(false);  // hidden cells give up their place
    engine.Frame(Engine::kHeadlessStep);

    // The group's top edge is at y 2000; columns start at x 20, 230, 440; rows at 30, 350, 670 down.
    const struct {
        int child;
        Vector2 topLeft;
    } cases[] = {
        {0, {20, 1970}}, {1, {230, 1970}}, {3, {440, 1970}}, {4, {20, 1650}}, {6, {440, 1650}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopLeft(*children[static_cast<std::size_t>(c.child)]), c.topLeft) << "child " << c.child;
        // The children were made 50 x 50; the grid overrides that with its cell size.
        EXPECT_EQ(children[static_cast<std::size_t>(c.child)]->GetRectTransform()->Size(), (Vector2{200, 300}));
    }
}

TEST_F(LayoutGroupTest, FlexibleGridFitsColumnsToTheWidthAndAlignsTheBlock) {
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({200, 100});
    grid->SetSpacing({10, 0});
    grid->SetPadding({20, 0, 0, 0});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    auto children = AddChildren(6);
    engine.Frame(Engine::kHeadlessStep);
    // 980 free units hold four 200-unit cells with 10 between; the 830-wide block leaves 150.
    EXPECT_EQ(grid->ColumnCount(6), 4);
    EXPECT_EQ(TopLeft(*children[0]), (Vector2{95, 2000}));
    // The fifth child wraps to the second row, 100 lower because the vertical spacing is 0.
    EXPECT_EQ(TopLeft(*children[4]), (Vector2{95, 1900}));
}

TEST_F(LayoutGroupTest, FitterGrowsTheContentToItsRows) {
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({200, 300});
    grid->SetSpacing({10, 20});
    grid->SetPadding({0, 0, 30, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    group->GetRectTransform()->SetPivot({0, 1});  // grows downwards from its top edge
    // The anchored position places the pivot, now the top-left corner, so the top edge sits at y
    // 2000 and stays there whatever height the fitter sets.
    group->GetRectTransform()->SetAnchoredPosition({0, 2000});
    group->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChildren(7);
    engine.Frame(Engine::kHeadlessStep);
    // Seven children in three columns make three rows, the last one holding a single cell: 30 +
    // 900 + 40 + 10 = 980.
    EXPECT_FLOAT_EQ(group->GetRectTransform()->Size().y, 30 + 3 * 300 + 2 * 20 + 10);
    EXPECT_FLOAT_EQ(group->GetRectTransform()->WorldBounds().yMax(), 2000);
}

TEST_F(LayoutGroupTest, LayoutRerunsOnlyWhenChildrenChange) {
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    auto children = AddChildren(2);
    engine.Frame(Engine::kHeadlessStep);
    const Vector2 placed = TopLeft(*children[0]);

    // Moving a child by hand does not mark the layout as out of date, so the frame leaves the
    // child where it was put. This displacement is what makes a later rerun visible.
    children[0]->GetRectTransform()->SetAnchoredPosition({123, -456});
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_NE(TopLeft(*children[0]), placed);  // nothing it depends on changed

    // A new child makes the layout run again, which puts child 0 back in the first cell.
    AddChildren(1);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(TopLeft(*children[0]), placed);

    children[0]->GetRectTransform()->SetAnchoredPosition({123, -456});
    // Hiding a sibling has the same effect. Child 0 comes before it, so its own cell does not
    // change.
    children[1]->SetActive(false);
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_EQ(TopLeft(*children[0]), placed);
}

TEST_F(LayoutGroupTest, RowsAndColumnsStackChildrenAtTheirOwnSizes) {
    const struct {
        bool vertical;
        TextAnchor alignment;
        Vector2 second;  // top-left of the second child
    } cases[] = {
        // Column: 5 padding, first child 100 high, 10 spacing.
        {true, TextAnchor::UpperLeft, {0, 2000 - 115}},
        // Column centred across: the 50-wide child sits in the middle of the 100-wide block.
        {true, TextAnchor::UpperCenter, {(1000 - 100) / 2.0f + 25, 2000 - 115}},
        // Row: 100 wide + 10 spacing; the 50-high child is centred on the block's 100 height.
        {false, TextAnchor::MiddleLeft, {110, 2000 - 5 - (1995 - 100) / 2.0f - 25}},
    };
    for (const auto& c : cases) {
        // Both group types are set up through their common base, so one loop body covers rows and
        // columns.
        LinearLayoutGroup* layout = nullptr;
        if (c.vertical)
            layout = group->AddComponent<VerticalLayoutGroup>();
        else
            layout = group->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(10);
        layout->SetPadding({0, 0, 5, 0});
        layout->SetChildAlignment(c.alignment);
        auto first = AddChildren(1, {100, 100});
        auto second = AddChildren(1, {50, 50});
        // Rebuild lays the children out at once, so the positions can be read without running a
        // frame.
        layout->Rebuild();
        // For the row, the free height is 1995 and the block is 100 high, so 1895 / 2 = 947.5 goes
        // above it and the first child's top is at 1047.5. The second child, half as tall, sits 25
        // lower at 1022.5. In both column cases the first child starts right under the top
        // padding, at 1995.
        EXPECT_EQ(TopLeft(*first[0]).y, c.alignment == TextAnchor::MiddleLeft ? 2000 - 5 - (1995 - 100) / 2.0f : 1995);
        EXPECT_EQ(TopLeft(*second[0]), c.second) << (c.vertical ? "column" : "row");
        // All cases share one group object. The layout and both children have to be gone before
        // the next case, or they would take up places in its arrangement.
        Object::Destroy(layout);
        Object::Destroy(first[0]);
        Object::Destroy(second[0]);
        engine.Frame(Engine::kHeadlessStep);
    }
}

}  // namespace
}  // namespace hueleaf
