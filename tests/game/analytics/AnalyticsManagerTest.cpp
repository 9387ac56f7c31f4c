/*
 * Checks what the analytics sender passes on to the analytics and attribution services. Picture
 * and ad events land in the recording service as a name with ordered parameters, while attribution
 * events and revenue are read back from the journal. Time spent comes from the engine's real-time
 * clock, which the tests set by hand, so no test waits. The collection switch covers both
 * services.
 */
#include "game/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/base/ObjectFinder.h"
#include "game/base/ScreenCollaborators.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingAnalytics.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

// The sender in the first scene, over a recording analytics service.
class AnalyticsManagerTest : public testing::ShellFixture {
protected:
    AnalyticsManagerTest() {
        buildMain = [] { GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>(); };
    }
    void SetUp() override {
        // Installed before the base set-up builds the scene, so that the sender works with this
        // recorder from its first frame.
        analytics = &services.Install(std::make_unique<RecordingAnalytics>());
        ShellFixture::SetUp();
        Frames(1);
    }
    // The installed hooks are static and outlive the fixture; cleared here, they cannot lead the
    // next test to a sender that is gone.
    void TearDown() override { ScreenCollaborators::Installed() = {}; }
    static AnalyticsManager& Sender() { return *AnalyticsManager::Instance(); }
    // Needs at least one recorded event, since back() on an empty list is undefined.
    const EventParameters& Last() const { return analytics->Events().back().second; }
    // Relies on time_spent being the second parameter and a double; a different type makes
    // std::get throw.
    double TimeSpent() const { return std::get<double>(Last().at(1).second); }

    RecordingAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsManagerTest, TimeSpentCountsRealSecondsFromTheLatestPictureStart) {
    engine.realtime = 10.0;
    Sender().LogPictureStartEvent("picture_3");
    engine.realtime = 75.5;
    Sender().LogPictureEndEvent("picture_3");
    ASSERT_EQ(analytics->Events().size(), 2u);
    EXPECT_EQ(analytics->Events()[0].first, "picture_select");
    EXPECT_EQ(analytics->Events()[1].first, "picture_save");
    EXPECT_EQ(Last().at(0), (std::pair<std::string, EventValue>{"name", std::string("picture_3")}));
    EXPECT_EQ(Last().at(1).first, "time_spent");
    // 75.5 at the save less 10.0 at the start.
    EXPECT_DOUBLE_EQ(TimeSpent(), 65.5);
    const auto lines = services.GetJournal().Find("log", "Error");
    ASSERT_FALSE(lines.empty());
    // The log line has whole seconds with the fraction cut off: 65.5 becomes 65.
    EXPECT_EQ(lines.back().Args[0], "PICTURE SAVE picture_3 65");
}

TEST_F(AnalyticsManagerTest, ASaveWithoutAStartCountsFromAppStartAndTwoStartsFromTheSecond) {
    engine.realtime = 42.25;
    Sender().LogPictureEndEvent("picture_1");
    // With no start recorded the count runs from 0, so the result is the clock itself.
    EXPECT_DOUBLE_EQ(TimeSpent(), 42.25);
    engine.realtime = 50.0;
    Sender().LogPictureStartEvent("picture_1");
    engine.realtime = 60.0;
    // This start replaces the one at 50, so the save at 61.5 gives 1.5 and not 11.5.
    Sender().LogPictureStartEvent("picture_2");
    engine.realtime = 61.5;
    Sender().LogPictureEndEvent("picture_2");
    EXPECT_DOUBLE_EQ(TimeSpent(), 1.5);
}

TEST_F(AnalyticsManagerTest, AdEventsCarryPlacementThenErrorAndTheScreensReachTheSender) {
    // What the gate sends when an interstitial opened from the gallery closes.
    Sender().LogAdsEvent("inter_ad", "InterstitialAdClosedEvent", "");
    // The gallery's suffix is part of the placement text; the event name stays the same, as the
    // loop below checks.
    Sender().LogAdsEvent("inter_ad", "InterstitialAdClosedEvent_select", "");
    ASSERT_EQ(analytics->Events().size(), 2u);
    for (const auto& [name, parameters] : analytics->Events()) {
        EXPECT_EQ(name, "inter_ad");
        ASSERT_EQ(parameters.size(), 2u);
        EXPECT_EQ(parameters[0].first, "placement");
        EXPECT_EQ(parameters[1], (std::pair<std::string, EventValue>{"error", std::string()}));
    }
    EXPECT_EQ(std::get<std::string>(analytics->Events()[1].second[0].second), "InterstitialAdClosedEvent_select");

    // The screens' static hooks must reach the same recorder under the same two event names as
    // direct calls to the sender.
    ScreenCollaborators::LogPictureSelectEvent("picture_9");
    EXPECT_EQ(analytics->Events().back().first, "picture_select");
    ScreenCollaborators::LogPictureEndEvent("picture_9");
    EXPECT_EQ(analytics->Events().back().first, "picture_save");
}

TEST_F(AnalyticsManagerTest, AttributionEventsAndRevenueRecordsGoToTheAttributionService) {
    Sender().SendAttributionEvent("af_inters_displayed");
    AdRevenueRecord record;
    record.MonetizationNetwork = "house";
    record.Revenue = 0.012345;
    record.Currency = "USD";
    // Values holds text, numbers included; it comes back as the fifth argument of the journal
    // entry.
    record.Values = {{"ad_format", "BANNER"}, {"value", "0.012345"}};
    Sender().LogAdRevenue(record);
    const auto sent = services.GetJournal().Find("attribution");
    // Both sends are in the journal in call order: the plain event first, then the revenue record.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Args, nlohmann::ordered_json::array({"af_inters_displayed"}));
    EXPECT_EQ(sent[1].Call, "LogAdRevenue");
    EXPECT_EQ(sent[1].Args[4]["value"], "0.012345");
}

TEST_F(AnalyticsManagerTest, TheSwitchStopsEverySendAndIsStored) {
    AnalyticsManager::SetCollectionEnabled(false);
    EXPECT_FALSE(analytics->IsCollectionEnabled());
    // The default is 1, so reading 0 proves that the switch was written to the store.
    EXPECT_EQ(services.Store().GetInt(AnalyticsManager::kAnalyticsOnKey, 1), 0);
    Sender().LogPictureStartEvent("picture_1");
    Sender().LogAdsEvent("inter_ad", "InterstitialAdLoadedEvent", "");
    Sender().SendAttributionEvent("af_inters_logicgame");
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(services.GetJournal().Find("attribution").empty());
    AnalyticsManager::SetCollectionEnabled(true);
    Sender().LogPictureStartEvent("picture_1");
    // Just the new start is there: what was sent while the switch was off is dropped, not kept for
    // later.
    EXPECT_EQ(analytics->Events().size(), 1u);
}

TEST_F(AnalyticsManagerTest, OneSenderLivesForTheWholeRun) {
    AnalyticsManager* first = AnalyticsManager::Instance();
    GameObject::Create("Duplicate")->AddComponent<AnalyticsManager>();
    // The frame gives the duplicate time to remove itself. The search below then checks the
    // scene's objects, not just the static instance.
    Frames(1);
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    EXPECT_EQ(ObjectFinder::FindObjectOfType<AnalyticsManager>(), first);
}

}  // namespace
}  // namespace hueleaf
