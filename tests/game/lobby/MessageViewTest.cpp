/*
 * Checks that a message shows at once, reaches the platform toast and times out on a clock that a
 * zero time scale does not stop.
 */
#include "game/lobby/MessageView.h"

#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class MessageViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(1);
        LoadLobby();
        view = View<MessageView>();
    }
    MessageView* view = nullptr;
};

TEST_F(MessageViewTest, ShowsTheTextAsAShortToastThatGoesOnItsOwnEvenWithGameTimeStopped) {
    engine.timeScale = 0.0f;
    view->Show("first");
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->ShownText(), "first");
    EXPECT_EQ(LastArg("toast", "ShowToast"), "first");
    Advance(1.5);
    // A new message replaces the old one and gets its own full time.
    view->Show("second");
    // By now 3.0 seconds have passed since the first message but only 1.5 since the second; the
    // next step makes that 2.1, so the display time lies between those two.
    Advance(1.5);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->ShownText(), "second");
    Advance(0.6);
    EXPECT_FALSE(view->IsShowing());
}

}  // namespace
}  // namespace hueleaf
