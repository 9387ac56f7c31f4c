/*
 * Plays the first-run tutorial with real taps and checks which pointing hand is up after each
 * action. The hands go shade, layer, group, a pause of one frame, then shade and layer again,
 * which Hands() turns into short strings such as "010". The tests also follow two saved flags:
 * IsCompleteTutorial is stored as soon as the tutorial starts, IsFirstOpen only when the last step
 * ends.
 */
#include "game/painting/GameplayTutorial.h"

#include "game/painting/VariantColorButton.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

constexpr const char* kShadeHand = "GameplayController/TutorialManager/ClickColorTutorialHand";
constexpr const char* kLayerHand = "GameplayController/TutorialManager/ClickLayerTutorialHand";
constexpr const char* kGroupHand = "GameplayController/TutorialManager/ClickBaseColorTutorialHand";

class GameplayTutorialTest : public GameplayScene {
protected:
    // Which hands are up, as shade / layer / group.
    [[nodiscard]] std::string Hands() {
        // The digits follow the order of this list, and the expected strings in the tests depend
        // on it.
        std::string shown;
        for (const char* hand : {kShadeHand, kLayerHand, kGroupHand}) shown += Find(hand)->ActiveSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(GameplayTutorialTest, FirstOpeningShowsTheShadeHandAndStoresTheTutorialAsStarted) {
    Open();
    EXPECT_EQ(Hands(), "100");
    EXPECT_TRUE(Stored().IsCompleteTutorial);
    EXPECT_FALSE(Stored().IsFirstOpen);
}

TEST_F(GameplayTutorialTest, RunsItsFiveStepsWithOneFrameBeforeTheSecondShadeStep) {
    Open();
    const int layer = LayerIds()[0];
    PickGroup(1);  // a group pick picks its first shade too, which ends step 1
    EXPECT_EQ(Hands(), "010");
    TapLayer(layer);
    EXPECT_EQ(Hands(), "001");
    PickGroup(2);
    EXPECT_EQ(Hands(), "000") << "one frame passes with no hand";
    // PickGroup has already run one frame through TapAt, and the hands were still down after it.
    // This second frame brings up the shade step, too late for the group's own shade pick to
    // count.
    Frames(1);
    EXPECT_EQ(Hands(), "100") << "and that group pick's own shade pick did not end step 4";
    PickShade(3);
    EXPECT_EQ(Hands(), "010");
    EXPECT_FALSE(Stored().IsFirstOpen);
    TapLayer(LayerIds()[1]);
    EXPECT_EQ(Hands(), "000");
    EXPECT_TRUE(Stored().IsFirstOpen);
    EXPECT_TRUE(Stored().IsCompleteTutorial);
}

TEST_F(GameplayTutorialTest, AFilteredLayerTapStillEndsTheLayerStep) {
    Open();
    const int layer = LayerIds()[2];
    // Painted twice with the first shade: the top undo entry now holds that very colour.
    TapLayer(layer);
    // One tap would not do: its undo entry holds the colour from before the painting. The second
    // tap's entry holds the first shade, which is what makes the later tap a filtered one.
    TapLayer(layer);
    PickShade(0);
    ASSERT_EQ(Hands(), "010");
    const std::size_t entries = screen->History().size();
    TapLayer(layer);
    EXPECT_EQ(screen->History().size(), entries) << "the colouring screen ignored this tap";
    EXPECT_EQ(Hands(), "001");
}

TEST_F(GameplayTutorialTest, LeavingMidwayNeverRunsItAgainAndLeavesNoListenerBehind) {
    Open();
    PickShade(1);
    TapLayer(LayerIds()[0]);
    PickGroup(1);
    Frames(1);
    ASSERT_EQ(Hands(), "100");  // step 4
    // Taken during step 4, while the tutorial is listening for a shade pick. After reopening, the
    // count must be one lower; a listener left behind would keep it at the old number.
    const std::size_t listeners = VariantColorButton::Clicked.ListenerCount();
    LoadAndActivate("Lobby");
    Open();
    EXPECT_EQ(Hands(), "000");
    EXPECT_EQ(VariantColorButton::Clicked.ListenerCount(), listeners - 1) << "the old step listener is gone";
    PickShade(4);
    EXPECT_EQ(screen->CurrentColor(), Shade(0, 4));
    EXPECT_EQ(Hands(), "000");
    EXPECT_FALSE(Stored().IsFirstOpen);
}

}  // namespace
}  // namespace hueleaf::testing
