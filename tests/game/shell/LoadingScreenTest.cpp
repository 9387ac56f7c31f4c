/*
 * Drives the loading overlay through simulated time and checks when it shows, what it previews and
 * when it drops the preview. The tests call Show with a duration in seconds and a flag that asks
 * for a preview, move the clock with Advance, then read the overlay, its canvas and its panel. The
 * picture is not an argument to Show: it comes from SelectedPictureID in the shared
 * SceneComunicator, so Select has to run first.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/painting/Picture.h"
#include "platform/JournalEntry.h"
#include "tests/game/shell/ManagersFixture.h"

namespace hueleaf {
namespace {

class LoadingScreenTest : public testing::ManagersFixture {
protected:
    Canvas* OverlayCanvas() const { return overlay->GetComponent<Canvas>(); }
    Image* Square() const { return panel->FindChild("LoadingSquareImage")->GetComponent<Image>(); }
    GameObject* Container() const { return panel->FindChild("PictureContainer"); }
    void Select(int pictureId) { SceneComunicator::Instance()->PersistentData.SelectedPictureID = pictureId; }
};

TEST_F(LoadingScreenTest, StartsHiddenAndSurvivesSceneLoads) {
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(OverlayCanvas()->IsEnabled());
    // Living in the persistent scene is what lets the same instance outlast the change to "Lobby"
    // below.
    EXPECT_EQ(overlay->GetGameObject()->GetScene(), engine.Scenes().PersistentScene());
    LoadAndActivate("Lobby");
    EXPECT_EQ(LoadingScreen::Instance(), overlay);
}

TEST_F(LoadingScreenTest, ShowsForItsTimeThenHides) {
    overlay->Show(0.5f, false);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_TRUE(OverlayCanvas()->IsEnabled());
    EXPECT_TRUE(overlay->GetComponent<CanvasGroup>()->Interactable());
    EXPECT_FALSE(panel->ActiveSelf());
    // 0.45 s falls short of the 0.5 s asked for and the next step brings the total to 0.55 s, so
    // neither check depends on which frame lands on the exact end.
    Advance(0.45);
    EXPECT_TRUE(overlay->IsShowing());
    Advance(0.1);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(OverlayCanvas()->IsEnabled());
    EXPECT_FALSE(overlay->GetComponent<CanvasGroup>()->Interactable());
}

TEST_F(LoadingScreenTest, PreviewIsPlacedInTheContainerAndDestroyedOnHide) {
    Select(1);
    overlay->Show(1.0f, true);
    EXPECT_TRUE(panel->ActiveSelf());
    GameObject* preview = overlay->CurrentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetParent(), Container());
    const Rect inside = preview->GetRectTransform()->WorldBounds();
    const Rect box = Container()->GetRectTransform()->WorldBounds();
    EXPECT_LE(inside.width, box.width + 0.01f);
    EXPECT_LE(inside.height, box.height + 0.01f);
    EXPECT_NEAR(inside.x + inside.width / 2, box.x + box.width / 2, 0.01f) << "centred in the container";

    Advance(0.5);
    EXPECT_GT(Square()->FillAmount(), 0.0f);
    EXPECT_LT(Square()->FillAmount(), 1.0f);
    // Taken while the preview is alive: the Ref turns false once the object is destroyed, which
    // the raw pointer could not show.
    Ref<GameObject> previewRef(preview);
    Advance(0.55);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(previewRef) << "the preview goes with the overlay";
    EXPECT_EQ(overlay->CurrentPreview(), nullptr);
}

TEST_F(LoadingScreenTest, MissingPictureStillHidesAfterItsTime) {
    // The fixture's catalogue holds IDs 1 and 2, so 404 has no picture to place.
    Select(404);
    overlay->Show(1.0f, true);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->CurrentPreview(), nullptr);
    EXPECT_EQ(Container()->ChildCount(), 0u);
    EXPECT_FALSE(services.GetJournal().Find("log", "Error").empty()) << "the catalogue reports the unknown ID";
    Advance(1.05);
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(LoadingScreenTest, OverlappingShowDoesNotExtendTheOverlay) {
    Select(1);
    overlay->Show(1.0f, true);
    Advance(0.5);
    overlay->Show(1.0f, true);
    EXPECT_EQ(Container()->ChildCount(), 1u) << "one preview at a time";
    // This is 1.05 s after the first Show but 0.55 s after the second, so an extended overlay
    // would still be up here.
    Advance(0.55);
    EXPECT_FALSE(overlay->IsShowing()) << "the first wait's end hides it";
    EXPECT_EQ(overlay->CurrentPreview(), nullptr);
    Advance(0.5);
    EXPECT_FALSE(overlay->IsShowing()) << "the second wait's end finds it hidden";
}

}  // namespace
}  // namespace hueleaf
