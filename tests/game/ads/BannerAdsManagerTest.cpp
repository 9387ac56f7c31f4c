/*
 * Checks how the banner manager creates, reuses and retries its one view, reports revenue and
 * obeys calm mode. Requests enter through the start-up and screen hooks and end up on the recorded
 * view. Banner events are invoked directly on the test's thread, as this service is set to raise
 * them on the main thread, so their effects are checked without a frame in between.
 */
#include "game/ads/BannerAdsManager.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/doubles/RecordingBannerView.h"
#include "tests/game/ads/AdsFixture.h"

namespace hueleaf {
namespace {

using BannerAdsManagerTest = testing::AdsFixture;

TEST_F(BannerAdsManagerTest, FirstRequestMakesOneShownViewAndLaterOnesReuseItWithoutDoubledHandlers) {
    EXPECT_TRUE(secondary->RaisesOnMainThread);
    StartupCollaborators::LoadBannerAds();
    ASSERT_EQ(secondary->Banners.size(), 1u);
    RecordingBannerView& view = *secondary->Banners.front();
    EXPECT_TRUE(Banner().IsBannerShowing());
    EXPECT_TRUE(view.IsShown);
    ASSERT_EQ(view.Requests.size(), 1u);
    EXPECT_EQ(view.Requests[0].Extras.at("collapsible"), "bottom");

    // Counted after the first request, so the baseline already holds the manager's own handlers
    // and a second subscription would raise it.
    const std::size_t listeners = view.Events().OnBannerAdLoadFailed.ListenerCount();
    ScreenCollaborators::LoadBannerAds();
    ScreenCollaborators::LoadBannerAds();
    EXPECT_EQ(secondary->Banners.size(), 1u);
    EXPECT_EQ(view.Requests.size(), 3u);
    EXPECT_EQ(view.Events().OnBannerAdLoadFailed.ListenerCount(), listeners) << "handlers never doubled";

    view.Events().OnBannerAdLoadFailed.Invoke(AdError{3, "no fill"});
    EXPECT_EQ(Banner().bannerRetryAttempt, 1);
    // The two steps bracket the delay: 1.9 s is still too early, and 2.1 s in total is past the 2
    // s mark.
    Advance(1.9);
    EXPECT_EQ(view.Requests.size(), 3u);
    Advance(0.2);
    EXPECT_EQ(view.Requests.size(), 4u) << "retried after 2 s";
    view.Events().OnBannerAdLoaded.Invoke();
    EXPECT_EQ(Banner().bannerRetryAttempt, 0);
}

TEST_F(BannerAdsManagerTest, BannerRevenueIsReportedInUnitsWithTheAdapterThatServedIt) {
    StartupCollaborators::LoadBannerAds();
    // Paid values arrive in millionths of a unit: 12345 / 1,000,000 = 0.012345.
    secondary->Banners.front()->Events().OnAdPaid.Invoke(AdValue{12345, "EUR"});
    // The calls are compared as text, so the order of the keys and the way the number is printed
    // matter too.
    const std::string parameters =
        R"({"ad_platform":"HouseBannerAdapter","ad_source":"House","ad_unit_name":")" +
        std::string(build::kBannerAdUnit) + R"(","ad_format":"BANNER","value":0.012345,"currency":"USD"})";
    EXPECT_EQ(Calls("analytics", "LogEvent"),
              (std::vector<std::string>{R"(["ad_impression",)" + parameters + "]",
                                        R"(["ad_impression_abi",)" + parameters + "]"}));
    const auto records = services.GetJournal().Find("attribution", "LogAdRevenue");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Args[0], "House");
    // The attribution record carries its values as strings, whereas the analytics event above has
    // the value as a number.
    EXPECT_EQ(records[0].Args[4]["value"], "0.012345");
    EXPECT_EQ(records[0].Args[4]["currency"], "USD");
}

TEST_F(BannerAdsManagerTest, CalmModeStopsAdsAtOnceAndBringsTheBannerBackWhenItEnds) {
    StartupCollaborators::LoadBannerAds();
    RecordingBannerView& view = *secondary->Banners.front();
    ReadyForInterstitials();
    // An interstitial stands ready, so an empty show list proves that calm mode held it back.
    primary->SetInterstitialReady(true);

    AdsManager::SetNoAds(true);
    // The default of -1 tells a stored 0 or 1 from a key that was not written.
    EXPECT_EQ(services.Store().GetInt(AdsManager::kNoAdsKey, -1), 1);
    EXPECT_FALSE(view.IsShown) << "hidden at once";
    auto runs = CallGate("select");
    // The gate runs the caller's action even though no ad is shown, so the player's flow goes on.
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(primary->InterstitialShows.empty());
    ScreenCollaborators::LoadBannerAds();
    EXPECT_FALSE(view.IsShown) << "screens' banner requests do nothing in calm mode";

    AdsManager::SetNoAds(false);
    EXPECT_EQ(services.Store().GetInt(AdsManager::kNoAdsKey, -1), 0);
    EXPECT_TRUE(view.IsShown) << "shown again at once";
    EXPECT_EQ(secondary->Banners.size(), 1u);
    CallGate("select");
    EXPECT_EQ(primary->InterstitialShows.size(), 1u);
}

}  // namespace
}  // namespace hueleaf
