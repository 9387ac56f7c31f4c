#include "game/scenes/GameplaySceneLayout.h"

#include "game/painting/VariantColorButton.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf {
namespace {

class GameplaySceneLayoutTest : public testing::GameplayScene {
protected:
    [[nodiscard]] int RingedShades() {
        int ringed = 0;
        for (const auto& child : Find("GameplayController/ShadeRow")->Children())
            if (auto* shade = child->GetComponent<VariantColorButton>()) ringed += shade->IsHighlighted();
        return ringed;
    }
};

TEST_F(GameplaySceneLayoutTest, AShadeMadeOnTheSliderTakesTheRingOffTheRow) {
    SkipTutorial();
    Open();
    PickShade(3);
    ASSERT_EQ(RingedShades(), 1);
    const Vector2 centre = Centre(*Find("GameplayController/ColorSlider"));
    PressAt(centre);
    DragTo({centre.x + 150.0f, centre.y});
    ReleaseAt({centre.x + 150.0f, centre.y});
    EXPECT_EQ(RingedShades(), 0) << "the colour is no longer the ringed shade";
    PickShade(5);
    EXPECT_EQ(RingedShades(), 1);
}

}  // namespace
}  // namespace hueleaf
