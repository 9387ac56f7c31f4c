/*
 * Loads a whole lobby over a prepared catalogue and checks the picture selection screen: where ad
 * cards go, what a theme filter leaves visible, which panel opens, and how taps and deletions
 * reach the gate, the hand-over and the saved data. The catalogue and any works are set before
 * LoadLobby, because the tests inspect the cells right after it. They then call the handlers
 * directly, as a tap would, and read the object tree or the fixture's records.
 */
#include "game/lobby/PictureSelectView.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/lobby/GalleryThemeController.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/lobby/ThemeSelectButton.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/Picture.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class PictureSelectViewTest : public LobbyFixture {
protected:
    // Walks the panel by object name on each call, so the result also fits a lobby that was loaded
    // again within the same test.
    GameObject* GalleryContent() {
        return View<PictureSelectView>()->GetGameObject()->FindChild("GalleryPanel")->FindChild("PictureScroll")->FindChild("Content");
    }
    // The gallery grid in sibling order: "AD" for an ad card, the picture ID for a visible cell;
    // hidden cells are left out, as the player cannot see them.
    std::vector<std::string> VisibleGrid() {
        std::vector<std::string> order;
        for (const auto& child : GalleryContent()->Children()) {
            // A card replaced by a theme change may still be among the children, so dead objects
            // are skipped as well as inactive ones.
            if (!child->IsAlive() || !child->ActiveSelf()) continue;
            if (child->GetComponent<ItemNativeAds>()) order.push_back("AD");
            else if (auto* item = child->GetComponent<PictureUIItem>()) order.push_back(std::to_string(item->GetPicture()->ID()));
        }
        return order;
    }
    GalleryThemeController* Themes() {
        return View<PictureSelectView>()->GetGameObject()->FindChild("GalleryPanel")->GetComponent<GalleryThemeController>();
    }
    std::vector<ThemeSelectButton*> ThemeButtons() {
        return View<PictureSelectView>()->GetGameObject()->FindChild("GalleryPanel")->GetComponentsInChildren<ThemeSelectButton>();
    }
};

// One catalogue size and the grid expected for it; picture IDs count from 1.
struct AdPlacementCase {
    std::size_t pictures;
    std::vector<std::string> grid;
};

TEST_F(PictureSelectViewTest, AdCardsStandBeforeEveryFifthVisibleCell) {
    const std::vector<AdPlacementCase> cases{
        {4, {"1", "2", "3", "4"}},
        {5, {"1", "2", "3", "4", "AD", "5"}},
        {9, {"1", "2", "3", "4", "AD", "5", "6", "7", "8", "AD", "9"}},
    };
    for (const AdPlacementCase& c : cases) {
        // The catalogue must be in place before LoadLobby, and each round loads the lobby again
        // for its own size.
        UseCatalogueOf(c.pictures);
        LoadLobby();
        EXPECT_EQ(VisibleGrid(), c.grid) << c.pictures << " pictures";
        // One card per four cells, but only when another cell follows: integer division gives 3 /
        // 4 = 0 for four pictures, 4 / 4 = 1 for five and 8 / 4 = 2 for nine.
        EXPECT_EQ(View<PictureSelectView>()->NativeList().size(), (c.pictures - 1) / 4) << c.pictures << " pictures";
    }
}

TEST_F(PictureSelectViewTest, ThemeTapFiltersAndReplacesTheAdCards) {
    // Cells 2, 3, 7, 8 and 11 (counting from 1) are the princess pictures.
    std::vector<PictureTheme> themes(12, PictureTheme::Mermaid);
    // Picture IDs start at 1 and the vector at 0, hence the shift: cell 11 sets themes[10].
    for (int cell : {2, 3, 7, 8, 11}) themes[cell - 1] = PictureTheme::Princess;
    themes[0] = PictureTheme::All;
    UseCatalogue(themes);
    LoadLobby();

    Themes()->OnThemeButtonClick(PictureTheme::Princess);
    // The card's place is counted over the visible cells, not the whole catalogue: 11 is the fifth
    // princess picture, so the card stands before it.
    EXPECT_EQ(VisibleGrid(), (std::vector<std::string>{"2", "3", "7", "8", "AD", "11"}));
    for (ThemeSelectButton* button : ThemeButtons())
        EXPECT_EQ(button->GetGameObject()->FindChild("Selected")->ActiveSelf(), button->Theme() == PictureTheme::Princess);

    // A picture whose own theme is All is shown only under All.
    Themes()->OnThemeButtonClick(PictureTheme::Mermaid);
    // Of twelve pictures, five are princess and picture 1 is All, which leaves six. The fifth of
    // these is 10, so the old card before 11 is gone and a new one stands before 10.
    EXPECT_EQ(VisibleGrid(), (std::vector<std::string>{"4", "5", "6", "9", "AD", "10", "12"}));
}

TEST_F(PictureSelectViewTest, BackToTheGalleryShowsEverythingButLeavesTheCardsWhereTheyWere) {
    std::vector<PictureTheme> themes(6, PictureTheme::Anime);
    // Picture 6 is the only one the Anime filter hides, so its return shows that the filter was
    // dropped.
    themes[5] = PictureTheme::Princess;
    UseCatalogue(themes);
    LoadLobby();
    auto* view = View<PictureSelectView>();
    view->Show();
    Themes()->OnThemeButtonClick(PictureTheme::Anime);
    // The filtered grid has to be right first, since the final check is about what changes from
    // here.
    ASSERT_EQ(VisibleGrid(), (std::vector<std::string>{"1", "2", "3", "4", "AD", "5"}));

    view->OnMyWorkButtonClick();
    EXPECT_FALSE(view->GetGameObject()->FindChild("GalleryPanel")->ActiveSelf());
    view->OnGalleryButtonClick();
    // Every cell is back; the card still stands before cell 5, so now it sits between 4 and 5.
    EXPECT_EQ(VisibleGrid(), (std::vector<std::string>{"1", "2", "3", "4", "AD", "5", "6"}));
    // The highlight has to go back to All together with the cells, or the buttons would name a
    // filter that no longer applies.
    for (ThemeSelectButton* button : ThemeButtons())
        EXPECT_EQ(button->GetGameObject()->FindChild("Selected")->ActiveSelf(), button->Theme() == PictureTheme::All);
}

TEST_F(PictureSelectViewTest, ShowOpensThePanelTheHandOverNames) {
    UseCatalogueOf(3);
    LoadLobby();
    auto* view = View<PictureSelectView>();
    GameObject* gallery = view->GetGameObject()->FindChild("GalleryPanel");
    GameObject* works = view->GetGameObject()->FindChild("MyWorkPanel");
    // The sequence switches in both directions, and Show is called again without a Hide between,
    // so it must also turn off the panel left open by the round before.
    for (bool showMyWork : {true, false, true}) {
        HandOver().IsShowMyWork = showMyWork;
        view->Show();
        EXPECT_TRUE(view->IsShowing());
        EXPECT_EQ(works->ActiveSelf(), showMyWork);
        EXPECT_EQ(gallery->ActiveSelf(), !showMyWork);
    }
    view->Hide();
    for (const auto& card : view->NativeList()) EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
}

TEST_F(PictureSelectViewTest, AWorkWhosePictureLeftTheCatalogueIsKeptButNotListed) {
    UseCatalogueOf(3);
    auto kept = AddWork(2, "kept");
    // The catalogue holds only pictures 1 to 3, so ID 40 has no entry to build a cell from.
    auto orphan = AddWork(40, "orphan-work");
    LoadLobby();
    const auto& items = View<PictureSelectView>()->MyWorkUIItems();
    ASSERT_EQ(items.size(), 1u);
    // Compares shared pointers: the cell must hold the very record that was added, not an equal
    // copy.
    EXPECT_EQ(items[0]->Data(), kept);
    EXPECT_EQ(DataManager::Instance()->GetMyWorkDatas().size(), 2u) << "the record stays in the saved data";
    EXPECT_TRUE(LogContains("orphan-work")) << "the log names the skipped work";
}

TEST_F(PictureSelectViewTest, GalleryTapReportsThePictureBeforeAskingTheGate) {
    UseCatalogueOf(3);
    LoadLobby();
    // While the gate is held, the action goes to heldActions instead of running, which lets the
    // test look at the state between the tap and the opening.
    holdGate = true;
    View<PictureSelectView>()->PictureUIItems()[2]->OnClick();
    // Index 2 is picture 3. The event and the gate request land in one list, so comparing the
    // whole list also proves their order.
    EXPECT_EQ(gatePositions, (std::vector<std::string>{"event:picture_3", "select"}));
    EXPECT_EQ(HandOver().SelectedPictureID, 0) << "nothing opens before the gate lets it";
    ASSERT_EQ(heldActions.size(), 1u);
    heldActions[0]();
    EXPECT_EQ(HandOver().SelectedPictureID, 3);
    // A gallery tap starts from the catalogue picture, unlike the preview's continue button, which
    // sets IsRepaint.
    EXPECT_FALSE(HandOver().IsRepaint);
}

TEST_F(PictureSelectViewTest, DeletingRemovesExactlyTheCellOfThatRecord) {
    UseCatalogueOf(3);
    auto first = AddWork(2, "first");
    // Two works of the same picture: a deletion that matched by picture ID would take both or the
    // wrong one.
    auto second = AddWork(2, "second");
    auto other = AddWork(1, "other");
    LoadLobby();
    auto* view = View<PictureSelectView>();
    ASSERT_EQ(view->MyWorkUIItems().size(), 3u);

    // A look-alike record (same contents, another object) is not the work on screen.
    MyWorkData lookAlike = *second;
    // The record is matched by identity, so an equal copy at another address must remove nothing.
    view->DeleteMyWorkItem(lookAlike);
    EXPECT_EQ(view->MyWorkUIItems().size(), 3u);

    // Through the preview, as the player does it: tap the second work, delete, yes.
    view->MyWorkUIItems()[1]->OnClick();
    auto* preview = View<PreviewPictureView>();
    ASSERT_TRUE(preview->IsShowing());
    // The deletion acts on the work the preview holds, so this has to be the second one before
    // going on.
    ASSERT_EQ(preview->CurrentWork(), second);
    preview->OnDeleteButtonClick();
    View<DeleteAskView>()->OnYesButtonClick();

    std::vector<std::shared_ptr<MyWorkData>> shown;
    for (const auto& item : view->MyWorkUIItems()) shown.push_back(item->Data());
    // The first work survives although it shares picture 2 with the deleted one, and the order of
    // the rest is unchanged in both the cells and the saved data.
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<MyWorkData>>{first, other}));
    EXPECT_EQ(DataManager::Instance()->GetMyWorkDatas(), (std::vector<std::shared_ptr<MyWorkData>>{first, other}));
    EXPECT_TRUE(view->IsShowing());
    EXPECT_FALSE(preview->IsShowing());
}

}  // namespace
}  // namespace hueleaf
