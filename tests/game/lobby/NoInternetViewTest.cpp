/*
 * Drives the no-internet notice through a device whose reachability the tests set, and a recording
 * bridge that stands for the system's activities. The view picks up a change while a frame runs,
 * so each change is followed by one frame before anything is checked. Whether the bridge succeeds
 * decides both what a tap on OK does and whether the button is offered.
 */
#include "game/lobby/NoInternetView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/scenes/LayoutKit.h"
#include "platform/doubles/RecordingActivityBridge.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class NoInternetViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The services take ownership of the bridge and the fixture keeps a plain pointer to steer
        // it. It is installed before the lobby loads, so the view meets this bridge from the
        // start.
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
    // The steps run on one view, each starting from the state the last one left. The repeated
    // NotReachable checks that the notice stays up, and the later one that it comes back after
    // having been hidden.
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
    // The failing pass is the one that logs the message checked below; in both passes the device
    // stays unreachable, so the notice must not close on the tap.
    for (bool succeeds : {true, false}) {
        bridge->SetSucceeds(succeeds);
        view->OnOkButtonClick();
        EXPECT_EQ(LastArg("activity", "StartActivity"), NoInternetView::kWifiSettingsAction);
        EXPECT_TRUE(view->IsShowing()) << "the notice stays until the network returns";
    }
    EXPECT_TRUE(LogContains("network settings cannot be opened"));
    EXPECT_EQ(JournalCount("audio", "PlaySound"), 0u);
}

// The band's button is there only where something can show the network settings, and the
// banner's strip along the bottom never covers the band.
TEST_F(NoInternetViewTest, TheBandStaysClearOfTheBannerAndOffersOnlyAButtonThatWorks) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "settings can open" : "nothing to open");
        // The bridge's answer is set before the lobby is loaded, so a newly built view decides
        // about its button with that answer. The view has to be fetched again because each load
        // replaces it.
        bridge->SetSucceeds(opens);
        LoadLobby();
        view = View<NoInternetView>();
        device->SetReachability(NetworkReachability::NotReachable);
        Frames(1);
        ASSERT_TRUE(view->IsShowing());
        GameObject* band = view->GetGameObject()->FindChild("Band");
        EXPECT_GE(band->GetRectTransform()->WorldBounds().y, LayoutKit::kBannerStrip) << "above the banner's strip";
        EXPECT_EQ(band->FindChild("OkButton")->ActiveSelf(), opens);
    }
}

}  // namespace
}  // namespace hueleaf
