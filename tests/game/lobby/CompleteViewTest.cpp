/*
 * Drives the screen that follows saving a picture in gameplay and checks what it shows, stores and
 * exports. The fixture paints one layer and taps the gameplay save button, so a test starts with
 * the screen already showing. From there the tests either leave through close, gallery or delete
 * and read the stored data once the lobby is active, or tap the screen's own save button and read
 * the album calls from the journal. Frames have to be run in between for the scene change and the
 * export to finish.
 */
#include "game/lobby/CompleteView.h"

#include "engine/render/RenderSystem.h"
#include "game/base/UIManager.h"
#include "game/base/UIManager.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/ScreenShooter.h"
#include "game/painting/DeleteAskView.h"
#include "platform/JournalEntry.h"
#include "tests/game/painting/GameplayScene.h"

namespace hueleaf::testing {
namespace {

class CompleteViewTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        Open();
        // Layer ids belong to the opened picture, so this has to follow Open(). The tests reuse
        // the id to look at the same layer in gameplay, in the copy and after a reset.
        painted = LayerIds()[0];
        TapLayer(painted);
        Tap("GameplayController/TopBar/SaveButton");
        complete = UIManager::Instance()->GetView<CompleteView>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `complete` without checking it.
        ASSERT_TRUE(complete->IsShowing());
    }
    // Stops at the first frame with the lobby active and gives up after 200. The assertion leaves
    // just this helper, so a calling test carries on after a failure.
    void SettleInLobby() {
        for (int i = 0; i < 200 && engine.Scenes().ActiveScene()->GetName() != "Lobby"; ++i) Frames(1);
        ASSERT_EQ(engine.Scenes().ActiveScene()->GetName(), "Lobby");
    }
    [[nodiscard]] bool AdCardShown() { return Find("CompleteView/ItemNativeAds")->ActiveSelf(); }

    CompleteView* complete = nullptr;
    int painted = 0;
};

TEST_F(CompleteViewTest, ShowsAnUnpaintableCopyAndTheAdCardStillLoading) {
    Picture* copy = complete->CurrentPicture();
    ASSERT_NE(copy, nullptr);
    // Same colours but another object: the screen must not hand out the gameplay picture itself.
    EXPECT_NE(copy, &Shown());
    EXPECT_EQ(copy->GetLayer(painted)->CurrentColor(), Shade(0, 0));
    EXPECT_FALSE(copy->GetLayer(painted)->GetButton()->Interactable());
    EXPECT_TRUE(AdCardShown());
    EXPECT_TRUE(Find("CompleteView/ItemNativeAds")->GetComponent<ItemNativeAds>()->IsLoading());
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(CompleteViewTest, LeavingStoresTheWorkAndPicksTheLobbyPanel) {
    struct Case {
        const char* button;
        bool showMyWork;
    };
    const Case cases[] = {{"CompleteView/CloseButton", false}, {"CompleteView/GalleryButton", true}};
    for (const Case& c : cases) {
        // SetUp has opened the screen for the first case. The second starts from the lobby, so it
        // opens and paints the picture again; the null set at the end of a round marks this.
        if (complete == nullptr) {
            Advance(1.0);
            Open();
            TapLayer(painted);
            Tap("GameplayController/TopBar/SaveButton");
            complete = UIManager::Instance()->GetView<CompleteView>();
        }
        // Counted anew for each case, because the work stored by the first is still there in the
        // second.
        const std::size_t works = Stored().MyWorkDatas.size();
        Tap(c.button);
        SettleInLobby();
        EXPECT_EQ(Stored().MyWorkDatas.size(), works + 1) << c.button;
        EXPECT_EQ(SceneComunicator::Instance()->PersistentData.IsShowMyWork, c.showMyWork) << c.button;
        EXPECT_TRUE(StoredPicture(Stored(), kPictureId)->IsComplete);
        complete = nullptr;
    }
}

TEST_F(CompleteViewTest, DeleteAnsweredNoKeepsTheScreenAndYesResetsWithoutSaving) {
    Tap("CompleteView/DeleteButton");
    Tap("DeleteAskView/NoButton");
    EXPECT_TRUE(complete->IsShowing());
    EXPECT_NE(complete->CurrentPicture(), nullptr);
    EXPECT_TRUE(AdCardShown());
    EXPECT_EQ(LayerColor(painted), Shade(0, 0));

    Tap("CompleteView/DeleteButton");
    Tap("DeleteAskView/YesButton");
    // Read before settling in the lobby, while the gameplay scene that owns the layer is still
    // active.
    EXPECT_EQ(LayerColor(painted), Color::White());
    SettleInLobby();
    EXPECT_TRUE(Stored().MyWorkDatas.empty());
    EXPECT_TRUE(StoredPicture(Stored(), kPictureId)->LayerDatas.empty());
    EXPECT_FALSE(SceneComunicator::Instance()->PersistentData.IsShowMyWork);
}

TEST_F(CompleteViewTest, ExportStoresOneImagePerShowingAndASecondTapOnlyAnswers) {
    RenderSystem::Current();  // the export reads the drawn frame
    Frames(1);
    // Earlier taps may have played this sound too, so the test compares against a count taken
    // here.
    const std::size_t sounds = Sounds("ChangeColor");
    Tap("CompleteView/SaveButton");
    // This album answers at once: the answer already stands in the notice's place.
    EXPECT_EQ(UIManager::Instance()->GetView<MessageView>()->ShownText(), ScreenShooter::kSuccessMessage);
    Tap("CompleteView/SaveButton");
    Frames(2);
    EXPECT_EQ(Sounds("ChangeColor"), sounds + 2);
    const auto saves = services.GetJournal().Find("album", "SaveImage");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Args[0], "HueleafGallery");
    EXPECT_GT(saves[0].Args[2].get<int>(), 0) << "the image has the card's size";
    EXPECT_TRUE(complete->IsShowing());
}

// The export is the picture alone: the rectangle read is the picture's own, the saving notice
// stands clear of it, and once the album has answered the notice gives way to the answer.
TEST_F(CompleteViewTest, TheExportIsThePictureAloneAndItsNoticeGivesWayToTheAnswer) {
    RenderSystem::Current();  // the export reads the drawn frame
    Frames(1);
    Tap("CompleteView/SaveButton");
    const Rect picture = Find("CompleteView/PictureContainer")->GetRectTransform()->WorldBounds();
    const Rect notice = Find("CompleteView/ScreenShootNotiPopup")->GetRectTransform()->WorldBounds();
    // Compares vertical extents alone, and touching edges count as clear. With a picture from 100
    // to 500, a notice ending at 100 or starting at 500 passes, while one ending at 101 fails even
    // if it stands to the side.
    EXPECT_TRUE(notice.yMax() <= picture.y || notice.y >= picture.yMax()) << "the notice is not in the export";
    Frames(2);
    const auto saves = services.GetJournal().Find("album", "SaveImage");
    ASSERT_EQ(saves.size(), 1u);
    // The cast drops a fraction, so a picture 640.5 wide is expected as 640 pixels.
    EXPECT_EQ(saves[0].Args[2].get<int>(), static_cast<int>(picture.width)) << "no card frame around the picture";
    EXPECT_EQ(saves[0].Args[3].get<int>(), static_cast<int>(picture.height));
    auto* message = UIManager::Instance()->GetView<MessageView>();
    EXPECT_TRUE(message->IsShowing());
    EXPECT_EQ(message->ShownText(), ScreenShooter::kSuccessMessage);
    EXPECT_FALSE(Find("CompleteView/ScreenShootNotiPopup")->ActiveSelf()) << "saving and saved never show together";
}

}  // namespace
}  // namespace hueleaf::testing
