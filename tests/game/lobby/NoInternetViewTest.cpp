/*
 * Drives the no-connection notice from a recorded device whose reachability the test sets, and
 * checks its button against a recorded activity bridge. Frames carry a change of reachability to
 * the view, while the button acts directly.
 */
#include "game/lobby/NoInternetView.h"

#include "platform/doubles/RecordingActivityBridge.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class NoInternetViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The service container owns the bridge and this pointer only borrows it. It is installed
        // before the lobby loads, so the views start with it in place.
        bridge = &services.Install(std::make_unique<RecordingActivityBridge>());
        UseCatalogueOf(1);
        LoadLobby();
        view = View<NoInternetView>();
    }
    NoInternetView* view = nullptr;
    RecordingActivityBridge* bridge = nullptr;
};

TEST_F(NoInternetViewTest, FollowsReachabilityInTheFirstFrameThatSeesIt) {
    struct Step {
        NetworkReachability reach;
        bool showing;
    };
    // The repeated unreachable step checks that the notice stays up, and the later one that it
    // opens again after having closed.
    const Step steps[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, false},
        {NetworkReachability::NotReachable, true},
        {NetworkReachability::NotReachable, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false},
        {NetworkReachability::NotReachable, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, false},
    };
    for (const Step& step : steps) {
        device->SetReachability(step.reach);
        Frames(1);
        EXPECT_EQ(view->IsShowing(), step.showing) << ReachabilityName(step.reach);
    }
}

TEST_F(NoInternetViewTest, OkOpensTheNetworkSettingsAndCarriesOnWhenItCannot) {
    device->SetReachability(NetworkReachability::NotReachable);
    Frames(1);
    for (bool succeeds : {true, false}) {
        bridge->SetSucceeds(succeeds);
        view->OnOkButtonClick();
        EXPECT_EQ(LastArg("activity", "StartActivity"), NoInternetView::kWifiSettingsAction);
        EXPECT_TRUE(view->IsShowing()) << "the notice stays until the network returns";
    }
    // Only the second pass makes the bridge fail, and the test reaching this line shows that the
    // failure was logged and not thrown.
    EXPECT_TRUE(LogContains("network settings cannot be opened"));
    // Unlike the home screen's entries, this button plays no sound.
    EXPECT_EQ(JournalCount("audio", "PlaySound"), 0u);
}

}  // namespace
}  // namespace hueleaf
