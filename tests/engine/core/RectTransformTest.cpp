/*
 * Checks how a rect transform turns anchors, offsets, rotation and scale into world-space
 * geometry, and how it maps world points back. The fixture opens an empty scene and then places a
 * 1000 x 2000 root whose lower-left corner lies at the world origin, so expected world values can
 * be read straight from root coordinates. Each test hangs its own children under that root.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace hueleaf {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        root = GameObject::Create("Root");
        root->GetRectTransform()->SetSizeDelta({1000, 2000});
        root->GetRectTransform()->SetAnchoredPosition({500, 1000});
    }
    Engine engine;
    GameObject* root = nullptr;
};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndOffsets) {
    GameObject* child = GameObject::Create("Child", root);
    RectTransform* rect = child->GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    // The insets come off the parent's size: 1000 - 10 - 30 = 960 and 2000 - 20 - 40 = 1940.
    // Corner 0 is the lower left, corner 2 the upper right.
    EXPECT_EQ(rect->Size(), (Vector2{960, 1940}));
    const auto corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 10);
    EXPECT_FLOAT_EQ(corners[0].y, 20);
    EXPECT_FLOAT_EQ(corners[2].x, 970);
    EXPECT_FLOAT_EQ(corners[2].y, 1960);
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPositionAndScale) {
    GameObject* holder = GameObject::Create("Holder", root);
    holder->GetRectTransform()->SetLocalScale(0.5f);
    holder->GetRectTransform()->SetAnchoredPosition({100, -200});
    GameObject* moved = GameObject::Create("Moved", root);
    moved->GetRectTransform()->SetAnchoredPosition({-50, 60});
    const Vector3 before = moved->GetRectTransform()->Position();
    moved->SetParent(holder, true);
    const Vector3 after = moved->GetRectTransform()->Position();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // Under a holder scaled by 0.5 the local scale must double, as 0.5 * 2 keeps the world scale
    // at 1.
    EXPECT_FLOAT_EQ(moved->GetRectTransform()->LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(moved->GetRectTransform()->LossyScale().x, 1.0f);
}

TEST_F(RectTransformTest, WorldPointHitTestFollowsRotationAndRejectsFlatRectangles) {
    // A 100 x 50 box at the root's centre (500, 1000), turned a quarter: 50 wide, 100 tall.
    GameObject* box = GameObject::Create("Box", root);
    RectTransform* rect = box->GetRectTransform();
    rect->SetSizeDelta({100, 50});
    rect->SetLocalRotation(90.0f);
    EXPECT_TRUE(rect->ContainsWorldPoint({500, 1040}));
    // Turned back, this point is 40 from the centre along the box's height, beyond the half-height
    // of 25.
    EXPECT_FALSE(rect->ContainsWorldPoint({540, 1000}));
    Vector2 local;
    ASSERT_TRUE(rect->TryInverseTransformPoint({500, 1040}, local));
    EXPECT_NEAR(local.x, 40.0f, 1e-3);
    EXPECT_NEAR(local.y, 0.0f, 1e-3);

    rect->SetLocalScale(Vector3{0.0f, 1.0f, 1.0f});
    // Marker values: a failed inverse must leave the output argument as it was.
    local = {7.0f, 8.0f};
    EXPECT_FALSE(rect->TryInverseTransformPoint({500, 1000}, local));
    EXPECT_EQ(local, (Vector2{7.0f, 8.0f}));
    EXPECT_FALSE(rect->ContainsWorldPoint({500, 1000}));
}

}  // namespace
}  // namespace hueleaf
