/*
 * Checks when the app-open ad manager shows an ad, when it runs the caller's done action and when
 * it stops loading. A load is already pending when a test body starts; LoadedAd answers it from a
 * second thread, and the frame after that lets the main thread take the answer. Ad events travel
 * the same way, so their effects are looked for after a frame, while a refusal to show is expected
 * to run the action inside the call itself.
 */
#include "game/ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include "tests/game/ads/AdsFixture.h"

namespace hueleaf {
namespace {

class AppOpenAdManagerTest : public testing::AdsFixture {
protected:
    // Answers the manager's pending load with an ad, from the service's thread, and lets the
    // answer reach the main thread.
    std::shared_ptr<RecordingFullScreenAd> LoadedAd() {
        std::shared_ptr<RecordingFullScreenAd> ad;
        // FillOldest answers a load that is already waiting, so call this when AppOpenLoads holds
        // one.
        FromServiceThread([&] { ad = secondary->FillOldest(secondary->AppOpenLoads); });
        Frames(1);
        return ad;
    }
    void ComeBackFromBackground() {
        engine.SetPaused(true);
        engine.SetPaused(false);
    }
};

TEST_F(AppOpenAdManagerTest, StartupDoneActionRunsOnceAtTheFirstOfPaidClosedOrFailed) {
    enum class Event { Paid, Closed, Failed };
    const std::vector<std::vector<Event>> orders{
        {Event::Paid, Event::Closed}, {Event::Closed, Event::Paid}, {Event::Failed, Event::Paid}};
    // The passes share one manager. The reload checked at the end of a pass is the pending load
    // that LoadedAd fills in the next.
    for (const auto& order : orders) {
        auto ad = LoadedAd();
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(AppOpen().IsAdAvailable());
        int runs = 0;
        StartupCollaborators::ShowAppOpenAdIfAvailable([&] { ++runs; });
        EXPECT_EQ(ad->ShowCount, 1);
        // An ad that fails to present has not opened, so the opened event is left out of that
        // order.
        if (order.front() != Event::Failed)
            FromServiceThread([&] { ad->Events().OnAdFullScreenContentOpened.Invoke(); });
        for (const Event event : order) {
            // This is 0 for the first event of an order and 1 for the second. With Closed then
            // Paid, the drain after Closed takes the count from 0 to 1 and the one after Paid
            // leaves it there.
            const int before = runs;
            FromServiceThread([&] {
                if (event == Event::Paid) ad->Events().OnAdPaid.Invoke(AdValue{1200, "USD"});
                if (event == Event::Closed) ad->Events().OnAdFullScreenContentClosed.Invoke();
                if (event == Event::Failed) ad->Events().OnAdFullScreenContentFailed.Invoke(AdError{1, "present"});
            });
            EXPECT_EQ(runs, before) << "nothing runs on the service's thread";
            Frames(1);
            EXPECT_EQ(runs, 1) << "at the first event's drain, and never again";
        }
        EXPECT_FALSE(AppOpen().isShowingAd);
        EXPECT_EQ(secondary->AppOpenLoads.size(), 1u) << "a closed or failed ad is replaced";
    }
}

TEST_F(AppOpenAdManagerTest, NoAdRemoteSwitchOffOrNoAdsRunTheDoneActionAtOnce) {
    int runs = 0;
    StartupCollaborators::ShowAppOpenAdIfAvailable([&] { ++runs; });
    EXPECT_EQ(runs, 1) << "no ad loaded";

    auto ad = LoadedAd();
    // An ad is loaded by now, so the refusal comes from the remote switch and not from a missing
    // ad.
    RemoteConfigControl::Instance()->appOpenAds = 0;
    StartupCollaborators::ShowAppOpenAdIfAvailable([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    // Switched back on, so that the next refusal can come from the stored no-ads value alone.
    RemoteConfigControl::Instance()->appOpenAds = 1;
    services.Store().SetInt(AdsManager::kNoAdsKey, 1);
    StartupCollaborators::ShowAppOpenAdIfAvailable([&] { ++runs; });
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(ad->ShowCount, 0);
}

TEST_F(AppOpenAdManagerTest, ReturnFromBackgroundShowsNoAdWhileAnOwnInterstitialIsUp) {
    auto ad = LoadedAd();
    ComeBackFromBackground();
    EXPECT_EQ(ad->ShowCount, 0) << "still in the launch phase";
    // With the launch phase over, the interstitial is the one reason left for the next return to
    // show nothing.
    StartupCollaborators::EndAppOpenLaunchPhase();

    ReadyForInterstitials();
    primary->SetInterstitialReady(true);
    auto runs = CallGate("select");
    ComeBackFromBackground();
    EXPECT_EQ(ad->ShowCount, 0) << "the player comes back from our own interstitial";
    RaiseInterstitialHidden();
    EXPECT_EQ(*runs, 1);
    ComeBackFromBackground();
    EXPECT_EQ(ad->ShowCount, 1) << "after the interstitial has gone the app-open ad may show";
}

TEST_F(AppOpenAdManagerTest, ThreeFailedLoadsInARowEndLoadingForTheRun) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // A failed load is followed by a new one within the same frame, up to the third failure.
        ASSERT_EQ(secondary->AppOpenLoads.size(), 1u) << "attempt " << attempt;
        FromServiceThread([&] { secondary->FailOldest(secondary->AppOpenLoads, AdError{3, "no fill"}); });
        Frames(1);
    }
    // Half a minute leaves room for a delayed retry to appear; the count of three covers the first
    // load and two retries.
    Advance(30.0);
    EXPECT_TRUE(secondary->AppOpenLoads.empty());
    EXPECT_EQ(secondary->AppOpenOrientations.size(), 3u);
}

}  // namespace
}  // namespace hueleaf
