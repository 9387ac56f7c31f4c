/*
 * Loads the lobby with a chosen number of pictures and tutorial state, then watches the starter
 * cells and the hand of FirstOpenView. Open must run first in each test, because it fills the
 * view, cell and hand pointers. Timing is checked by stepping frames against the engine's real
 * time, with a tolerance for the length of a frame.
 */
#include "game/lobby/FirstOpenView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/lobby/PictureUIItem.h"
#include "game/painting/Picture.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class FirstOpenViewTest : public LobbyFixture {
protected:
    // Catalogue and flag are set before the lobby loads, since the view decides on loading whether
    // to show. The flag is true once the tutorial is done, despite its name.
    void Open(std::size_t pictures, bool tutorialDone) {
        UseCatalogueOf(pictures);
        DataManager::Instance()->GameData()->IsFirstOpen = tutorialDone;
        LoadLobby();
        view = View<FirstOpenView>();
        // Cells are kept in child order, so cells[i] belongs to the catalogue's picture i + 1.
        for (const auto& child : view->GetGameObject()->Children())
            if (child->GetName() == "StarterCell") cells.push_back(child.get());
        hand = view->GetGameObject()->FindChild("TutorialHand");
    }
    FirstOpenView* view = nullptr;
    std::vector<GameObject*> cells;
    GameObject* hand = nullptr;
};

TEST_F(FirstOpenViewTest, StaysAwayOnceTheTutorialIsDone) {
    Open(3, true);
    EXPECT_FALSE(view->IsShowing());
    // An explicit call must be turned down as well, not just the automatic one at the start.
    view->Show();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(cells[0]->GetComponent<PictureUIItem>()->GetPicture(), nullptr) << "nothing was prepared";
}

TEST_F(FirstOpenViewTest, CellsPulseOneSecondApartAndTheHandComesAfterEightRealSeconds) {
    Open(3, false);
    ASSERT_TRUE(view->IsShowing()) << "on the show-on-start list";
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->GetComponent<PictureUIItem>()->GetPicture()->ID(), static_cast<int>(i + 1));
    EXPECT_FALSE(hand->ActiveSelf());

    // Sample each cell's scale through the first three seconds: cell i grows from i s on and is
    // back at rest 1 s later.
    std::vector<double> startedAt(3, -1.0), restedAt(3, -1.0);
    const double start = engine.realtime;
    // The last cell pulses from 2 s to 3 s, so 3.2 s covers all three with a little to spare.
    while (engine.realtime - start < 3.2) {
        Frames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const float scale = cells[i]->GetRectTransform()->LocalScale().x;
            // -1 means not seen yet, so the first frame above rest is the one recorded. Rest
            // counts after a start alone, or the still cell would match at once. The 1.0001 limit
            // absorbs float error in the scale.
            if (scale > 1.0001f && startedAt[i] < 0) startedAt[i] = engine.realtime - start;
            if (startedAt[i] >= 0 && restedAt[i] < 0 && scale <= 1.0001f) restedAt[i] = engine.realtime - start;
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(startedAt[i], static_cast<double>(i), 0.1) << "cell " << i;
        EXPECT_NEAR(restedAt[i] - startedAt[i], 1.0, 0.1) << "cell " << i;
    }

    // Game time stopped: the hand still comes, on real time.
    engine.timeScale = 0.0f;
    while (engine.realtime - start < 7.9) Frames(1);
    // The hand is checked on both sides of the limit: still away at about 7.9 s, there after 0.2 s
    // more, at about 8.1 s.
    EXPECT_FALSE(hand->ActiveSelf());
    Advance(0.2);
    EXPECT_TRUE(hand->ActiveSelf());
}

TEST_F(FirstOpenViewTest, HidingBeforeEightSecondsKeepsTheHandAway) {
    Open(3, false);
    Advance(5.0);
    view->Hide();
    // 5 + 4 = 9 s is past the moment the hand would have come, so hiding must have stopped the
    // wait.
    Advance(4.0);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(FirstOpenViewTest, ACellWithoutACataloguePictureIsHidden) {
    // Two pictures for three cells: the third cell still exists in the scene but has nothing to
    // show, so it is switched off.
    Open(2, false);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[1]->ActiveSelf());
    EXPECT_FALSE(cells[2]->ActiveSelf());
}

}  // namespace
}  // namespace hueleaf
