/*
 * Tweens of a canvas group's alpha and of an image's tint and fill are run frame by frame and
 * compared with the values expected midway and at the end. Group and image sit on one object, so a
 * test can tween both, kill the tweens of one, or destroy the object under a running tween.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

class UITweensTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        image = PlaceImage(MakeCanvas("Canvas", 0)->GetGameObject(), "Image", {0, 0, 100, 100});
        group = image->GetGameObject()->AddComponent<CanvasGroup>();
    }
    // Steps in frames of 0.1 s. The 1e-4 slack keeps rounding in the summed float from adding a
    // frame, so 0.5 gives five.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) engine.Frame(0.1f);
    }
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(UITweensTest, TweensReachTheirEndValues) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    image->SetFillAmount(0.0f);
    UITweens::DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    UITweens::DOFade(image, 0.25f, 1.0f).SetEase(Ease::Linear);
    UITweens::DOFillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
    // Halfway from 1 to 0.25: 1 - 0.75 * 0.5.
    EXPECT_NEAR(image->GetColor().a, 0.625f, 1e-3);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3);
    // 1.1 s in total, past the 1 s duration, so the end values can be compared exactly.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    // Fading the tint touches only its alpha.
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(UITweensTest, ColourTweenBlendsEveryChannel) {
    image->SetColor(Color::White());
    UITweens::DOColor(image, {0, 0, 1, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.5f, 1.0f, 0.5f}));
}

TEST_F(UITweensTest, KillingTheComponentsTweensStopsThemWhereTheyStand) {
    UITweens::DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_EQ(Tweens::Kill(group), 1);
    Seconds(1.0f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
}

TEST_F(UITweensTest, DestroyingTheTargetDropsItsTween) {
    // Only 0.6 s of this 1 s tween passes, so it ends because its target is gone, not because it
    // ran out.
    const Tween fade = UITweens::DOFillAmount(image, 0.0f, 1.0f);
    Seconds(0.1f);
    Object::Destroy(image->GetGameObject());
    Seconds(0.5f);  // must not touch the destroyed image
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace hueleaf
