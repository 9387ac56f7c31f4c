/*
 * Follows the primary ad service from initialisation through loading and showing to the events it
 * raises. Requests are answered after the configured latency in virtual time, and the listeners
 * are called on the main thread while frames run. Showing an ad puts it on the network's layer,
 * where the tests close or click it as a player would; the events that follow arrive with the next
 * frame. Settings have to be chosen before the service is started, and a load needs its latency to
 * pass before the ad can be shown.
 */
#include "platform/house/HousePrimaryAdService.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/JournalEntry.h"
#include "platform/house/HouseAdCatalogue.h"
#include "tests/platform/house/HouseAdFixture.h"

namespace hueleaf::housetest {
namespace {

constexpr const char* kUnit = "4875e5d1a0c3b001";

class HousePrimaryAdServiceTest : public HouseAdFixture {
protected:
    // Starts the network, initialises the service and records the interstitial's events by name.
    void StartInitialised() {
        Start();
        MediationAdEvents& events = primary->Interstitial();
        // The listeners go on the service Start has just created, so a test that starts again
        // after TearDown does not record events twice.
        events.OnAdLoadedEvent.AddListener([this](const std::string&, const AdInfo&) { Note("loaded"); });
        events.OnAdLoadFailedEvent.AddListener(
            [this](const std::string&, const AdError& e) { Note("load failed: " + e.Message); });
        events.OnAdDisplayedEvent.AddListener([this](const std::string&, const AdInfo&) { Note("displayed"); });
        events.OnAdDisplayFailedEvent.AddListener(
            [this](const std::string&, const AdError&, const AdInfo&) { Note("display failed"); });
        events.OnAdClickedEvent.AddListener([this](const std::string&, const AdInfo&) { Note("clicked"); });
        events.OnAdHiddenEvent.AddListener([this](const std::string&, const AdInfo&) { Note("hidden"); });
        events.OnAdRevenuePaidEvent.AddListener([this](const std::string&, const AdInfo& info) {
            Note("paid");
            paid.push_back(info);
        });
        primary->InitializeSdk();
        Advance(settings.LatencySeconds);
        // A fatal assertion leaves only this helper; the calling test itself carries on.
        ASSERT_TRUE(primary->IsInitialized());
    }
    void Note(const std::string& what) {
        seen.push_back(what);
        // Once an event has come on another thread this stays false, whatever follows.
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    }
    // Advance runs at least one frame past the latency, so the answer has been delivered on
    // return.
    void LoadAndWait() {
        primary->LoadInterstitial(kUnit);
        Advance(settings.LatencySeconds);
    }

    std::vector<std::string> seen;
    std::vector<AdInfo> paid;
    bool onMainThread = true;
};

TEST_F(HousePrimaryAdServiceTest, ALoadAnswersOnTheMainThreadAtTheFirstFrameItsLatencyHasPassed) {
    settings.LatencySeconds = 0.5;
    StartInitialised();
    primary->LoadInterstitial(kUnit);
    const double requested = Now();
    // The time limit ends the loop if no answer comes, and the check on seen below then fails
    // instead of the test hanging.
    while (seen.empty() && Now() < requested + 2.0) {
        const double before = Now();
        Frames(1);
        if (!seen.empty()) {
            // The two checks pin the answer to one frame: the clock was short of the due time
            // before it and at or past it afterwards.
            EXPECT_GE(Now(), requested + 0.5);
            EXPECT_LT(before, requested + 0.5) << "answered a frame late";
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(primary->IsInterstitialReady(kUnit));
}

TEST_F(HousePrimaryAdServiceTest, ScriptedAnswersComeBeforeTheFillDraw) {
    settings.Fill = 1.0;
    StartInitialised();
    // Applies to one request only: the first load fails despite a fill share of 1, and the second
    // goes back to the draw.
    network->ScriptNext(HouseAdFormat::Interstitial, HouseAdAnswer::NoFill);
    LoadAndWait();
    EXPECT_EQ(seen, (std::vector<std::string>{"load failed: No fill"}));
    LoadAndWait();
    EXPECT_EQ(seen.back(), "loaded");
}

TEST_F(HousePrimaryAdServiceTest, OffItNeverInitialisesAndEveryLoadReportsNotAvailable) {
    settings.Available = false;
    Start();
    std::vector<std::string> errors;
    primary->Interstitial().OnAdLoadFailedEvent.AddListener(
        [&](const std::string&, const AdError& e) { errors.push_back(e.Message); });
    primary->InitializeSdk();
    primary->LoadInterstitial(kUnit);
    Advance(5.0);
    EXPECT_FALSE(primary->IsInitialized());
    // One load gives one error, even though initialisation never completes.
    EXPECT_EQ(errors, (std::vector<std::string>{"not available"}));
}

TEST_F(HousePrimaryAdServiceTest, AShownAdReportsItsImpressionAndClosesOnlyAfterTheCountdown) {
    settings.CountdownSeconds = 3.0;
    StartInitialised();
    LoadAndWait();
    seen.clear();
    primary->ShowInterstitial(kUnit, "", "");
    // Callers can therefore finish their own bookkeeping after the show call before a listener
    // runs.
    EXPECT_TRUE(seen.empty()) << "no event may arrive inside the show call";
    EXPECT_TRUE(network->Layer().IsFullScreenUp());
    // The loaded ad is used up by the show call itself, not by the later events.
    EXPECT_FALSE(primary->IsInterstitialReady(kUnit));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "paid"}));
    EXPECT_EQ(network->Impressions(HouseAdFormat::Interstitial), 1);

    // Close returns an empty string when it worked and otherwise the reason it did not. A refused
    // close leaves the ad up.
    EXPECT_EQ(network->Layer().Close(), "the close button appears in 3 s");
    Advance(3.0);
    EXPECT_EQ(network->Layer().Close(), "");
    // The ad leaves the layer at once, but its hidden event waits for the next frame.
    EXPECT_FALSE(network->Layer().IsFullScreenUp());
    Frames(1);
    EXPECT_EQ(seen.back(), "hidden");
    EXPECT_EQ(network->Layer().Close(), "no full-screen ad is on screen");
    EXPECT_TRUE(onMainThread);
}

TEST_F(HousePrimaryAdServiceTest, AnAdScriptedToFailDisplaysNothingAndReportsTheFailure) {
    StartInitialised();
    network->ScriptNext(HouseAdFormat::Interstitial, HouseAdAnswer::FailDisplay);
    LoadAndWait();
    // This answer still loads normally; the failure shows only when the ad is to be displayed.
    ASSERT_TRUE(primary->IsInterstitialReady(kUnit));
    seen.clear();
    primary->ShowInterstitial(kUnit, "", "");
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"display failed"}));
    EXPECT_FALSE(network->Layer().IsFullScreenUp());
    EXPECT_EQ(network->Impressions(HouseAdFormat::Interstitial), 0);
}

TEST_F(HousePrimaryAdServiceTest, ThePaidValueIsOneThousandthOfTheEcpm) {
    // An eCPM is the price of a thousand impressions, so 2.5 pays 0.0025 for one. At 0 the paid
    // event still comes, with no revenue.
    for (const double ecpm : {0.0, 2.5, 40.0}) {
        SCOPED_TRACE(ecpm);
        settings.Ecpm = ecpm;
        StartInitialised();
        LoadAndWait();
        primary->ShowInterstitial(kUnit, "", "");
        Frames(1);
        // Stops the test here if nothing was paid, since paid[0] below needs an element.
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_DOUBLE_EQ(paid[0].Revenue, ecpm / 1000.0);
        EXPECT_EQ(paid[0].NetworkName, "House");
        EXPECT_EQ(paid[0].AdFormat, "INTER");
        // Called by hand so that the next pass gets a new network, service and engine. The
        // framework calls it once more at the end, when the pointers are already empty after the
        // last pass.
        TearDown();
        paid.clear();
    }
}

TEST_F(HousePrimaryAdServiceTest, TheCallToActionOpensTheTargetAndIsCounted) {
    StartInitialised();
    LoadAndWait();
    primary->ShowInterstitial(kUnit, "", "");
    Frames(1);
    // An empty string means the click was accepted; its event comes with the next frame.
    EXPECT_EQ(network->Layer().Click(), "");
    Frames(1);
    EXPECT_EQ(seen.back(), "clicked");
    EXPECT_EQ(network->Clicks(HouseAdFormat::Interstitial), 1);
    const auto opened = services.GetJournal().Find("url", "OpenUrl");
    ASSERT_EQ(opened.size(), 1u);
    // The first interstitial request takes the first creative, so its target is the one opened.
    EXPECT_EQ(opened[0].Args[0], HouseAdCatalogue::All()[0].TargetUrl);
}

TEST_F(HousePrimaryAdServiceTest, ARewardedAdGrantsItsRewardBeforeItIsHidden) {
    StartInitialised();
    std::vector<std::string> order;
    // Rewarded ads have an events object of their own, so StartInitialised's interstitial
    // listeners do not see them.
    primary->Rewarded().OnAdLoadedEvent.AddListener([&](const std::string&, const AdInfo&) { order.push_back("loaded"); });
    primary->Rewarded().OnAdReceivedRewardEvent.AddListener(
        [&](const std::string&, const AdReward&, const AdInfo&) { order.push_back("reward"); });
    primary->Rewarded().OnAdHiddenEvent.AddListener([&](const std::string&, const AdInfo&) { order.push_back("hidden"); });
    primary->LoadRewardedAd(kUnit);
    Advance(settings.LatencySeconds);
    primary->ShowRewardedAd(kUnit, "coins", "");
    // The close below is refused until the countdown has run out.
    Advance(settings.CountdownSeconds);
    ASSERT_EQ(network->Layer().Close(), "");
    Frames(1);
    // The reward has to come first, because a game may settle the outcome as soon as the ad is
    // hidden.
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "reward", "hidden"}));
}

}  // namespace
}  // namespace hueleaf::housetest
