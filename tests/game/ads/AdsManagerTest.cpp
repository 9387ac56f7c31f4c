/*
 * Exercises the gate that either puts up an interstitial and holds the caller's done action until
 * it closes, or runs the action at once. CallGate returns a counter of those runs; the recording
 * services stay silent until a test raises their events, and Advance moves time past pauses and
 * reload delays. The primary service's pause is kept in Gate() and the fallback's in Banner(); in
 * both, doneAdsInterval is true while ads may show and false during the pause. An interstitial
 * needs the SDK started, the done state written and an ad ready; ReadyForInterstitials provides
 * the first two.
 */
#include "game/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "tests/game/ads/AdsFixture.h"

namespace hueleaf {
namespace {

using AdsManagerTest = testing::AdsFixture;

TEST_F(AdsManagerTest, FreshInstallRunsTheDoneActionAtOnceUntilTheDoneStateIsWritten) {
    primary->FinishInitialization();
    primary->SetInterstitialReady(true);

    auto first = CallGate("back_home");
    EXPECT_EQ(*first, 1) << "no done state yet: the done action runs before the gate returns";
    EXPECT_TRUE(primary->InterstitialShows.empty());
    // Only one gate call has been made, yet the line is expected twice; the no-ads test counts its
    // True form the same way.
    EXPECT_EQ(Count("log", "Error", R"(["check_noads_False"])"), 2u);

    // The colouring screen's back action writes the done state through the hook.
    ScreenCollaborators::SetDone();
    EXPECT_EQ(services.Store().GetInt(AdsManager::kDoneAdsKey, 0), 1);

    auto second = CallGate("select");
    EXPECT_EQ(primary->InterstitialShows.size(), 1u);
    EXPECT_EQ(*second, 0) << "waits for the interstitial";
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    RaiseInterstitialHidden();
    EXPECT_EQ(*second, 1);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
    // A repeated hidden event finds no pending action but is still logged. Each event sends the
    // plain placement and the one ending in the gate's position, hence four entries below for two
    // events.
    RaiseInterstitialHidden();
    EXPECT_EQ(*second, 1) << "exactly once";
    EXPECT_EQ(Placements("inter_ad"),
              (std::vector<std::string>{"InterstitialAdClosedEvent", "InterstitialAdClosedEvent_select",
                                        "InterstitialAdClosedEvent", "InterstitialAdClosedEvent_select"}));
}

// A player who once rated the game: "Rate" is in the store before the gate is created.
class RatedInstallTest : public testing::AdsFixture {
protected:
    // Set in the constructor because buildMain calls this hook just before it creates the
    // managers; by the time a test body runs they already exist and a stored rating would come too
    // late.
    RatedInstallTest() {
        beforeManagers = [this] { services.Store().SetString(AdsManager::kRateKey, "yes"); };
    }
};

TEST_F(RatedInstallTest, RateStoredAtStartWritesTheDoneStateAtCreation) {
    EXPECT_EQ(services.Store().GetInt(AdsManager::kDoneAdsKey, 0), 1);
    primary->FinishInitialization();
    primary->SetInterstitialReady(true);
    // SetDone is not called here: the stored rating alone has opened the gate.
    auto runs = CallGate("select");
    EXPECT_EQ(primary->InterstitialShows.size(), 1u) << "the very first gate call may show an interstitial";
    EXPECT_EQ(*runs, 0);
}

TEST_F(AdsManagerTest, PauseOfTheRemoteIntervalMissesEveryCallInsideIt) {
    for (const int interval : {25, 40}) {
        SCOPED_TRACE(interval);
        RemoteConfigControl::Instance()->ads_interval_android = interval;
        ReadyForInterstitials();
        Advance(interval + 0.5);  // any earlier pause is over
        primary->SetInterstitialReady(true);
        auto shown = CallGate("select");
        ASSERT_EQ(*shown, 0);
        RaiseInterstitialHidden();
        ASSERT_EQ(*shown, 1);
        const std::size_t shows = primary->InterstitialShows.size();

        // An ad is ready again, so the miss can come only from the pause and not from having
        // nothing to show.
        primary->SetInterstitialReady(true);
        Advance(interval - 0.5);
        const std::size_t missesBefore = Count("log", "Info", R"(["miss time"])");
        auto missed = CallGate("view");
        EXPECT_EQ(*missed, 1);
        EXPECT_EQ(Count("log", "Info", R"(["miss time"])"), missesBefore + 1);
        EXPECT_EQ(primary->InterstitialShows.size(), shows);

        // The missed call must not restart the pause, or this call one second later would be
        // missed as well.
        Advance(1.0);
        auto after = CallGate("view");
        EXPECT_EQ(*after, 0) << "the pause is over: the ready interstitial shows";
        EXPECT_EQ(primary->InterstitialShows.size(), shows + 1);
        RaiseInterstitialHidden();
    }
}

// The primary has started but has no ad ready, so the gate turns to the fallback ad filled here.
// Closing that ad starts only the fallback's pause, which is why the primary can still show at the
// end while the fallback may not.
TEST_F(AdsManagerTest, FallbackTakesOverWhenThePrimaryIsNotReadyAndKeepsItsOwnPause) {
    ReadyForInterstitials();
    auto fallbackAd = secondary->FillOldest(secondary->InterstitialLoads);
    ASSERT_NE(fallbackAd, nullptr);

    auto runs = CallGate("select");
    EXPECT_EQ(fallbackAd->ShowCount, 1);
    EXPECT_EQ(*runs, 0);
    fallbackAd->Events().OnAdFullScreenContentClosed.Invoke();
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(Gate().doneAdsInterval) << "the primary pause is untouched by the fallback";
    EXPECT_FALSE(Banner().doneAdsInterval);

    Advance(0.6);
    auto nextAd = secondary->FillOldest(secondary->InterstitialLoads);
    ASSERT_NE(nextAd, nullptr) << "a closed fallback ad is replaced 0.5 s later";
    auto inPause = CallGate("view");
    EXPECT_EQ(*inPause, 1) << "inside the fallback's pause the action runs at once";
    EXPECT_EQ(nextAd->ShowCount, 0);

    primary->SetInterstitialReady(true);
    auto primaryShown = CallGate("view");
    EXPECT_EQ(primary->InterstitialShows.size(), 1u) << "the primary may show at once";
    EXPECT_EQ(*primaryShown, 0);
}

TEST_F(AdsManagerTest, FallbackThatFailsToShowRunsTheActionAndStartsItsPause) {
    ReadyForInterstitials();
    auto fallbackAd = secondary->FillOldest(secondary->InterstitialLoads);
    auto runs = CallGate("select");
    // The gate has already handed its action to the fallback ad when the failure arrives, so the
    // failure event has to release it. ResumeFromAds is cleared too, unlike after a display
    // failure of the primary.
    fallbackAd->Events().OnAdFullScreenContentFailed.Invoke(AdError{1, "no show"});
    EXPECT_EQ(*runs, 1);
    EXPECT_FALSE(Banner().doneAdsInterval);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
}

TEST_F(AdsManagerTest, NothingToShowAnywhereRunsTheActionAtOnceWithTheNotReadyLine) {
    ReadyForInterstitials();
    auto runs = CallGate("select");
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(Count("log", "Error", R"(["Interstitial ad is not ready yet."])"), 1u);
}

// The done state is written and the primary is ready, so the stored no-ads value is the only thing
// that keeps the interstitial away. It is stored after the managers were created and still takes
// effect at the next gate call.
TEST_F(AdsManagerTest, NoAdsRunsEveryGateCallAtOnceAndRequestsNoBanner) {
    services.Store().SetInt(AdsManager::kNoAdsKey, 1);
    ReadyForInterstitials();
    primary->SetInterstitialReady(true);
    auto runs = CallGate("select");
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(primary->InterstitialShows.empty());
    EXPECT_EQ(Count("log", "Error", R"(["check_noads_True"])"), 2u);
    StartupCollaborators::LoadBannerAds();
    EXPECT_TRUE(secondary->Banners.empty());
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfterTwoFourEightAndSixteenSecondsAndASuccessResets) {
    primary->FinishInitialization();
    ASSERT_EQ(primary->InterstitialLoads.size(), 1u);
    // Fails the current load and brackets the reload to within 0.1 s: for a 2 s delay there is
    // none at 1.9 s and exactly one at 2.1 s. The reload it ends with is the load that the next
    // call fails, so the calls must run in order of growing delay.
    auto failAndExpectReloadAfter = [&](double seconds) {
        const std::size_t loads = primary->InterstitialLoads.size();
        primary->Interstitial().OnAdLoadFailedEvent.Invoke(kUnit, AdError{2, "no fill"});
        Advance(seconds - 0.1);
        EXPECT_EQ(primary->InterstitialLoads.size(), loads) << "not before " << seconds << " s";
        Advance(0.2);
        EXPECT_EQ(primary->InterstitialLoads.size(), loads + 1) << "again after " << seconds << " s";
    };
    for (const double seconds : {2.0, 4.0, 8.0, 16.0}) failAndExpectReloadAfter(seconds);
    // A successful load sets the attempt count back to 0, so the next failure waits 2 s again
    // instead of going on from 16.
    primary->Interstitial().OnAdLoadedEvent.Invoke(kUnit, AdInfo{});
    EXPECT_EQ(Gate().interstitialRetryAttempt, 0);
    failAndExpectReloadAfter(2.0);
}

TEST_F(AdsManagerTest, LoadsBeforeTheSdkHasStartedAreRetriedOnTheSameSchedule) {
    // The SDK is never started here, so each try only raises the attempt count and no load reaches
    // the service.
    Gate().LoadInterstitial();
    Advance(1.9);
    EXPECT_EQ(Gate().interstitialRetryAttempt, 1);
    Advance(0.2);
    EXPECT_EQ(Gate().interstitialRetryAttempt, 2) << "tried again after 2 s";
    EXPECT_TRUE(primary->InterstitialLoads.empty());
}

TEST_F(AdsManagerTest, DisplayFailureRunsTheActionAtOncePausesAndKeepsTheResumeFlag) {
    ReadyForInterstitials();
    primary->SetInterstitialReady(true);
    auto runs = CallGate("select");
    const std::size_t loads = primary->InterstitialLoads.size();
    primary->Interstitial().OnAdDisplayFailedEvent.Invoke(kUnit, AdError{3, "display"}, AdInfo{});
    EXPECT_EQ(*runs, 1);
    EXPECT_FALSE(Gate().doneAdsInterval);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds) << "stays set until the next interstitial is hidden";
    // The replacement is loaded shortly after the failure, well before the pause ends; 25.6 s
    // after the failure the gate is open again.
    Advance(0.6);
    EXPECT_EQ(primary->InterstitialLoads.size(), loads + 1);
    Advance(25.0);
    EXPECT_TRUE(Gate().doneAdsInterval) << "open again one pause later";
}

TEST_F(AdsManagerTest, SecondCallWhileAnInterstitialIsUpRunsItsOwnActionAndKeepsThePendingOne) {
    ReadyForInterstitials();
    primary->SetInterstitialReady(true);
    auto first = CallGate("select");
    // Readiness is restored so that the second call is turned away by the pause alone. Its action
    // must not replace the first one, which still waits for the hidden event.
    primary->SetInterstitialReady(true);
    auto second = CallGate("view");
    EXPECT_EQ(*second, 1) << "the pause flag is already down";
    EXPECT_EQ(*first, 0);
    RaiseInterstitialHidden();
    EXPECT_EQ(*first, 1);
}

TEST_F(AdsManagerTest, RevenueIsReportedUnderTheServingPlatformsNames) {
    ReadyForInterstitials();
    AdInfo info{.AdUnitIdentifier = "inter-unit", .AdFormat = "INTER", .NetworkName = "House", .Placement = "",
                .Revenue = 0.25};
    primary->Interstitial().OnAdRevenuePaidEvent.Invoke("inter-unit", info);
    // Entries are compared as dumped text, so key order and number format count. The same
    // parameters go out under two event names, and any further analytics event would break the
    // match.
    const std::string parameters =
        R"({"ad_platform":"House","ad_source":"House","ad_unit_name":"inter-unit","ad_format":"INTER","value":0.25,"currency":"USD"})";
    EXPECT_EQ(Calls("analytics", "LogEvent"),
              (std::vector<std::string>{R"(["ad_impression",)" + parameters + "]",
                                        R"(["ad_impression_abi",)" + parameters + "]"}));
    // Attribution gets the platform name in lower case, the value as text and the placement as
    // well, unlike the analytics events.
    EXPECT_EQ(Calls("attribution", "LogAdRevenue"),
              (std::vector<std::string>{
                  R"(["House",0,0.25,"USD",{"ad_platform":"house","ad_source":"House","ad_unit_name":"inter-unit","ad_format":"INTER","placement":"","value":"0.25","currency":"USD"}])"}));
}

TEST_F(AdsManagerTest, RewardedVideoRunsItsActionAfterTheRewardAndDropsItWithout) {
    primary->FinishInitialization();
    primary->SetRewardedReady(true);
    int rewarded = 0;
    Gate().ShowRewardVideo([&] { ++rewarded; }, "hint");
    primary->Rewarded().OnAdReceivedRewardEvent.Invoke(kUnit, AdReward{}, AdInfo{});
    primary->Rewarded().OnAdHiddenEvent.Invoke(kUnit, AdInfo{});
    Advance(0.3);
    EXPECT_EQ(rewarded, 1) << "0.2 s of real time after the reward";

    // The second video closes without a reward. Its action must be dropped rather than left
    // pending, where the interstitial hidden further down could run it. The 30 s wait outlasts a
    // pause, so that gate call is free to show its ad.
    primary->SetRewardedReady(true);
    Gate().ShowRewardVideo([&] { ++rewarded; }, "hint");
    primary->Rewarded().OnAdHiddenEvent.Invoke(kUnit, AdInfo{});
    AdsManager::SetDone();
    primary->SetInterstitialReady(true);
    Advance(30.0);
    auto runs = CallGate("select");
    RaiseInterstitialHidden();
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(rewarded, 1) << "a video closed before its reward grants nothing, not even at the next interstitial";
}

// Neither the SDK nor a rewarded ad is ready, and the device is offline. The player gets both
// messages in this order, while analytics gets a single placement that names the missing
// connection.
TEST_F(AdsManagerTest, RewardedNotReadySaysSoAndDropsTheRequest) {
    device->SetReachability(NetworkReachability::NotReachable);
    int runs = 0;
    Gate().ShowRewardVideo([&] { ++runs; }, "hint");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Calls("toast", "ShowToast"),
              (std::vector<std::string>{R"(["Ads not ready yet!"])", R"(["No internet connection!"])"}));
    EXPECT_EQ(Placements("reward_ad"), (std::vector<std::string>{"RewardedVideoAdNotReady_InternetNotReady"}));
}

}  // namespace
}  // namespace hueleaf
