/*
 * Checks the endless turn of the spinner against simulated time. Activation resets the rotation to
 * zero and starts the turn, and hiding stops it where it stands. Angles after running time are
 * compared within 2 degrees, since time moves in whole frames.
 */
#include "game/base/SpiningCircle.h"

#include "engine/core/RectTransform.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

using SpiningCircleTest = testing::ShellFixture;

TEST_F(SpiningCircleTest, TurnsAQuarterPerSecondEndlesslyAndStopsWhenHidden) {
    GameObject* spinner = GameObject::Create("Spinner");
    RectTransform* rect = spinner->GetRectTransform();
    // A non-zero start shows that adding the component resets the rotation.
    rect->SetRotation(33.0f);
    spinner->AddComponent<SpiningCircle>();
    EXPECT_FLOAT_EQ(rect->Rotation(), 0.0f) << "starts from no rotation";

    Advance(1.0);
    EXPECT_NEAR(rect->Rotation(), 90.0f, 2.0f);
    // Four seconds in total at 90 degrees per second give 360, so the angle keeps adding up and
    // does not wrap to 0.
    Advance(3.0);
    EXPECT_NEAR(rect->Rotation(), 360.0f, 2.0f) << "two incremental loops of 180 degrees";

    spinner->SetActive(false);
    const float stoppedAt = rect->Rotation();
    Advance(1.0);
    EXPECT_FLOAT_EQ(rect->Rotation(), stoppedAt) << "stopped where it stood, not completed";
    spinner->SetActive(true);
    EXPECT_FLOAT_EQ(rect->Rotation(), 0.0f) << "starts over when shown again";
    Advance(1.0);
    EXPECT_NEAR(rect->Rotation(), 90.0f, 2.0f) << "one tween, not two";
}

TEST_F(SpiningCircleTest, SpinsInWorldSpaceUnderARotatedParent) {
    GameObject* parent = GameObject::Create("Panel");
    parent->GetRectTransform()->SetLocalRotation(45.0f);
    GameObject* spinner = GameObject::Create("Spinner", parent);
    spinner->AddComponent<SpiningCircle>();
    // Rotation() is the world angle: it is 0 although the parent is turned by 45 degrees.
    EXPECT_NEAR(spinner->GetRectTransform()->Rotation(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace hueleaf
