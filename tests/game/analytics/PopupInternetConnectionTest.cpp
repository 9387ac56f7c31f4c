/*
 * Checks the notice that covers the game while the device has no network. The test changes the
 * recorded device's reachability and runs a frame, in which the popup compares it with what it
 * shows; `isShow` and the content object must change together.
 */
#include "game/analytics/PopupInternetConnection.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/base/ObjectFinder.h"
#include "game/scenes/InternetNoticeLayout.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingActivityBridge.h"
#include "platform/doubles/RecordingDevice.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

class PopupInternetConnectionTest : public testing::ShellFixture {
protected:
    PopupInternetConnectionTest() {
        buildMain = [] { InternetNoticeLayout::Build(); };
    }
    void SetUp() override {
        // The device is in place before the scene is built, so the popup reads this one from its
        // first frame.
        device = &services.Install(std::make_unique<RecordingDevice>());
        ShellFixture::SetUp();
        Frames(1);
    }
    static PopupInternetConnection& Popup() { return *ObjectFinder::FindObjectOfType<PopupInternetConnection>(); }

    RecordingDevice* device = nullptr;
};

TEST_F(PopupInternetConnectionTest, ShowsWhileThereIsNoNetworkAndOpensTheNetworkSettings) {
    EXPECT_FALSE(Popup().isShow);
    EXPECT_FALSE(Popup().contentGO->ActiveSelf());
    device->SetReachability(NetworkReachability::NotReachable);
    Frames(1);
    EXPECT_TRUE(Popup().isShow);
    EXPECT_TRUE(Popup().contentGO->ActiveSelf());
    // The button starts the settings screen but does not close the notice; the device's state does
    // that.
    Popup().btnOk->onClick.Invoke();
    const auto started = services.GetJournal().Find("activity");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Args[0], "android.settings.WIFI_SETTINGS");
    EXPECT_TRUE(Popup().isShow) << "the notice stays until the network returns";
    // Carrier data counts as a network too, although the button leads to the Wi-Fi settings.
    device->SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(1);
    EXPECT_FALSE(Popup().isShow);
    EXPECT_FALSE(Popup().contentGO->ActiveSelf());
}

}  // namespace
}  // namespace hueleaf
