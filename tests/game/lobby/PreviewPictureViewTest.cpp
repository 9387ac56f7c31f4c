/*
 * Follows a saved work from its cell in the list into the preview and out again by each of its
 * buttons: save, close, gallery, delete and continue. The fixture opens the list on the saved
 * works, and Open clicks a cell to fill the preview with a copy of that work's picture. The
 * hand-over object is shared by the screens: it names the panel to return to and carries the work
 * on to repainting. Saving needs frames to pass before the album has the image.
 */
#include "game/lobby/PreviewPictureView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/ScreenShooter.h"
#include "game/lobby/PictureSelectView.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/Picture.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class PreviewPictureViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(3);
        // Works are added before the lobby loads so that the list has cells for them: cell 0 is
        // first and cell 1 is second. Their catalogue IDs, 1 and 3, lie within the catalogue of
        // three.
        first = AddWork(1, "first");
        second = AddWork(3, "second");
        LoadLobby();
        select = View<PictureSelectView>();
        preview = View<PreviewPictureView>();
        HandOver().IsShowMyWork = true;
        select->Show();
    }
    // The cell must exist, as the index is not checked; the frame lets the preview settle before a
    // test uses it.
    void Open(std::size_t cell) {
        select->MyWorkUIItems()[cell]->OnClick();
        Frames(1);
    }
    std::size_t CopiesOnDisplay() {
        return preview->GetGameObject()->FindChild("Card")->FindChild("PictureContainer")->GetComponentsInChildren<Picture>().size();
    }
    std::shared_ptr<MyWorkData> first, second;
    PictureSelectView* select = nullptr;
    PreviewPictureView* preview = nullptr;
};

TEST_F(PreviewPictureViewTest, ExportRunsOncePerShowing) {
    Open(0);
    preview->OnSaveButtonClick();
    preview->OnSaveButtonClick();
    Frames(2);
    EXPECT_EQ(album->Saved().size(), 1u) << "a second tap on one showing stores nothing more";

    // Leaving for the list and opening the same work again counts as a new showing. The hand-over
    // still names the saved works, so their cells are there to click.
    preview->OnGalleryButtonClick();
    Open(0);
    preview->OnSaveButtonClick();
    Frames(2);
    EXPECT_EQ(album->Saved().size(), 2u) << "a new showing may export again";
}

// As on the completion screen: the picture alone is read, the notice apart from it, and the
// answer takes the notice's place.
TEST_F(PreviewPictureViewTest, TheExportIsThePictureAloneAndItsNoticeGivesWayToTheAnswer) {
    Open(0);
    preview->OnSaveButtonClick();
    GameObject* noticeObject = preview->GetGameObject()->FindChild("SaveNotice");
    const Rect picture = preview->GetGameObject()->FindChild("Card")->FindChild("PictureContainer")->GetRectTransform()->WorldBounds();
    const Rect notice = noticeObject->GetRectTransform()->WorldBounds();
    // With y pointing up, the notice must end at or below the picture's lower edge or begin at or
    // above its upper one. For a picture from 400 to 1400 that means a top of at most 400 or a
    // bottom of at least 1400.
    EXPECT_TRUE(notice.yMax() <= picture.y || notice.y >= picture.yMax()) << "the notice is not in the export";
    Frames(2);
    ASSERT_EQ(album->Saved().size(), 1u);
    EXPECT_EQ(album->Saved()[0].Image.Width, static_cast<int>(picture.width)) << "no card frame around the picture";
    EXPECT_EQ(album->Saved()[0].Image.Height, static_cast<int>(picture.height));
    EXPECT_TRUE(View<MessageView>()->IsShowing());
    EXPECT_EQ(View<MessageView>()->ShownText(), ScreenShooter::kSuccessMessage);
    EXPECT_FALSE(noticeObject->ActiveSelf()) << "saving and saved never show together";
}

TEST_F(PreviewPictureViewTest, ASecondShowingShowsOnlyTheNewWork) {
    Open(0);
    preview->OnCloseButtonClick();
    Open(1);
    // Compares shared pointers, so it must be the very work that was added and not an equal copy.
    EXPECT_EQ(preview->CurrentWork(), second);
    EXPECT_EQ(CopiesOnDisplay(), 1u);
    EXPECT_EQ(preview->CurrentPicture()->ID(), 0) << "the copy belongs to no catalogue entry";
}

TEST_F(PreviewPictureViewTest, DeclinedDeleteChangesNothing) {
    Open(1);
    preview->OnDeleteButtonClick();
    auto* ask = View<DeleteAskView>();
    ASSERT_TRUE(ask->IsShowing());
    ask->OnNoButtonClick();
    EXPECT_FALSE(ask->IsShowing());
    EXPECT_TRUE(preview->IsShowing());
    EXPECT_EQ(select->MyWorkUIItems().size(), 2u);
    EXPECT_EQ(DataManager::Instance()->GetMyWorkDatas().size(), 2u);
    // A listener left behind would hear the next yes given in this dialog and act on a work the
    // player had chosen to keep.
    EXPECT_EQ(ask->AcceptDelete.ListenerCount(), 0u) << "the preview stopped listening with the answer";
}

TEST_F(PreviewPictureViewTest, BackReturnsToThePanelTheHandOverNames) {
    // Reached with the tab button, so the hand-over still says gallery.
    HandOver().IsShowMyWork = false;
    // The tab shows the saved works without changing the hand-over, so the way back leads to the
    // gallery panel and not to the one the work was opened from.
    select->OnMyWorkButtonClick();
    Open(0);
    preview->OnGalleryButtonClick();
    EXPECT_TRUE(select->IsShowing());
    EXPECT_TRUE(select->GetGameObject()->FindChild("GalleryPanel")->ActiveSelf());
    EXPECT_EQ(preview->CurrentPicture(), nullptr);
    EXPECT_FALSE(preview->IsShowing());
}

TEST_F(PreviewPictureViewTest, ContinueOpensTheSavedWorkForRepainting) {
    Open(1);
    preview->OnContinueButtonClick();
    // The ID comes from the work, added with catalogue ID 3, and not from its cell index 1. The
    // hand-over holds the same work object, so repainting carries on with that saved work.
    EXPECT_EQ(HandOver().SelectedPictureID, 3);
    EXPECT_TRUE(HandOver().IsRepaint);
    EXPECT_EQ(HandOver().CurrentMyWorkData, second);
    EXPECT_EQ(gatePositions.back(), "galley");
}

}  // namespace
}  // namespace hueleaf
