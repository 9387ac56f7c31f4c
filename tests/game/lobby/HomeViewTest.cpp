/*
 * Runs both entries of the home screen through one table in a freshly loaded lobby and checks the
 * flag handed over, the visible panel and the click sound, all without a frame in between.
 */
#include "game/lobby/HomeView.h"

#include "engine/core/GameObject.h"
#include "game/lobby/PictureSelectView.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class HomeViewTest : public LobbyFixture {};

TEST_F(HomeViewTest, EachEntryOpensTheListOnItsPanelAndHomeStaysUnderneath) {
    UseCatalogueOf(2);
    LoadLobby();
    auto* home = View<HomeView>();
    auto* select = View<PictureSelectView>();
    ASSERT_TRUE(home->IsShowing()) << "home opens with the lobby";
    struct Case {
        void (HomeView::*entry)();
        bool showMyWork;
    };
    for (const Case& c : {Case{&HomeView::OnMyWorkButtonClicked, true}, Case{&HomeView::OnColoringButtonClicked, false}}) {
        // The journal keeps entries from earlier cases, so the sound is checked as a rise of one
        // from this count.
        const std::size_t clicks = JournalCount("audio", "PlaySound");
        (home->*c.entry)();
        EXPECT_EQ(HandOver().IsShowMyWork, c.showMyWork);
        EXPECT_TRUE(select->IsShowing());
        // The list is still open from the first case, so the second also proves that the panel is
        // switched off again.
        EXPECT_EQ(select->GetGameObject()->FindChild("MyWorkPanel")->ActiveSelf(), c.showMyWork);
        EXPECT_TRUE(home->IsShowing());
        EXPECT_EQ(JournalCount("audio", "PlaySound"), clicks + 1);
    }
}

}  // namespace
}  // namespace hueleaf
