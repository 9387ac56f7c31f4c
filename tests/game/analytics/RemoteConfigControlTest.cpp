/*
 * Checks how remote values reach the game: from built-in defaults through the store to a fetched
 * document. The service start-up polls until the dependencies are available, then readies the
 * holder, which fetches, checks each key by itself, applies what passes and stores the result.
 * Tests script the remote service before Launch; later documents go in through Answer, which needs
 * a launched scene.
 */
#include "game/analytics/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include "game/analytics/CloudServicesManager.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingRemoteConfig.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

// The holder and the service start-up in the first scene, over a scriptable remote configuration.
class RemoteConfigControlTest : public testing::ShellFixture {
protected:
    RemoteConfigControlTest() {
        buildMain = [] {
            GameObject::Create("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
            GameObject::Create("CloudServicesManager")->AddComponent<CloudServicesManager>();
        };
    }
    // Building the scene is left to Launch, because the dependency status and the stored values
    // have to be set before start-up reads them.
    void SetUp() override { remote = &services.Install(std::make_unique<RecordingRemoteConfig>()); }
    void Launch() {
        ShellFixture::SetUp();
        Frames(2);
    }
    static RemoteConfigControl& Control() { return *RemoteConfigControl::Instance(); }
    bool Logged(const std::string& text) {
        // Searches the whole log for part of a text, so a line from an earlier step of the test
        // counts as well.
        for (const JournalEntry& entry : services.GetJournal().Find("log"))
            if (entry.Args[0].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
    void Answer(nlohmann::json document) {
        remote->SetDocument(std::move(document));
        // The fetch is answered during the next frame, so the values are read after it.
        Control().FetchDataAsync();
        Frames(1);
    }

    RecordingRemoteConfig* remote = nullptr;
};

TEST_F(RemoteConfigControlTest, WithoutTheServiceTheInitialValuesHoldAndStoredOnesAreNotRead) {
    // Differs from the built-in 25, so the 25 expected below shows that the store was not read.
    services.Store().SetInt("ads_interval_android", 40);
    Launch();
    // One second more than the limit, to show that the counter stops at 60.
    Advance(61.0);
    const CloudServicesManager& manager = *CloudServicesManager::Instance();
    EXPECT_EQ(manager.time, 60.0f) << "one check a second, sixty at most";
    EXPECT_FALSE(manager.isInitialized);
    EXPECT_FALSE(Control().isServiceInitialized);
    EXPECT_EQ(RemoteConfigControl::AdsIntervalAndroid(), 25);
    EXPECT_EQ(RemoteConfigControl::TimeLoadStartapp(), 6);
    EXPECT_EQ(RemoteConfigControl::AppOpenAds(), 1);
    EXPECT_EQ(remote->FetchCount(), 0);
}

TEST_F(RemoteConfigControlTest, AReadyServiceStartsFromTheStoredValuesAndAppliesAndStoresAFetch) {
    services.Store().SetInt("ads_interval_android", 33);
    remote->SetDependencyStatus(DependencyStatus::Available);
    remote->SetDocument({{"ads_interval_android", 40}, {"time_load_startapp", 4}});
    Launch();
    EXPECT_TRUE(CloudServicesManager::Instance()->isInitialized);
    EXPECT_TRUE(Control().isServiceInitialized);
    // The test asks for no fetch itself: start-up makes this one.
    EXPECT_EQ(remote->FetchCount(), 1);
    EXPECT_EQ(RemoteConfigControl::AdsIntervalAndroid(), 40);
    EXPECT_EQ(RemoteConfigControl::TimeLoadStartapp(), 4);
    EXPECT_EQ(RemoteConfigControl::AppOpenAds(), 1) << "a key the document leaves out keeps its value";
    EXPECT_TRUE(Control().isDataFetched);
    // The fetched 40 has replaced the stored 33.
    EXPECT_EQ(services.Store().GetInt("ads_interval_android", 0), 40);
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
}

TEST_F(RemoteConfigControlTest, AFailedOrThrottledFetchKeepsTheValuesAndSaysWhy) {
    remote->SetDependencyStatus(DependencyStatus::Available);
    RemoteConfigFetch throttled;
    throttled.Task = FetchTaskState::Faulted;
    throttled.Status = LastFetchStatus::Failure;
    throttled.Reason = FetchFailureReason::Throttled;
    throttled.ThrottledUntil = "2030-01-01T00:00:00Z";
    remote->SetFetchResult(throttled);
    // The document does hold a usable 40, so the 25 expected below proves that a failed fetch is
    // not applied.
    remote->SetDocument({{"ads_interval_android", 40}});
    int done = 0;
    Launch();
    // Set after Launch, so the fetch made at start-up is not counted; the one made next must call
    // it although it fails.
    Control().OnFetchDone = [&] { ++done; };
    Control().FetchDataAsync();
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(RemoteConfigControl::AdsIntervalAndroid(), 25);
    EXPECT_FALSE(Control().isDataFetched);
    // HasKey tells a key that was not written from one written with the initial value.
    EXPECT_FALSE(services.Store().HasKey("ads_interval_android"));
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged("Fetch throttled until 2030-01-01T00:00:00Z"));
}

// A fetched value is untrusted: each key is checked on its own.
struct ValueCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    nlohmann::json Value;
    int AdsInterval;  // what the pause becomes (25 when ignored)
};

class RemoteConfigValueTest : public RemoteConfigControlTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RemoteConfigValueTest, OnlySaneNumbersApplyTruncatedTowardZero) {
    remote->SetDependencyStatus(DependencyStatus::Available);
    Launch();
    // The second key is sound in each case and differs from its initial 6, so a bad first value
    // must not stop the rest of the document.
    Answer({{"ads_interval_android", GetParam().Value}, {"time_load_startapp", 3}});
    EXPECT_EQ(RemoteConfigControl::AdsIntervalAndroid(), GetParam().AdsInterval);
    EXPECT_EQ(RemoteConfigControl::TimeLoadStartapp(), 3) << "the other key applies all the same";
    // After a successful fetch the value in force is stored even when the remote one was ignored:
    // Negative leaves 25 in the store, not -1.
    EXPECT_EQ(services.Store().GetInt("ads_interval_android", -1), GetParam().AdsInterval);
}

// Truncation comes before the range check: -0.5 becomes 0 and passes, while -5 stays negative and
// is ignored. 3600 is the highest value that applies. Text and flags are not converted, so "40"
// and true leave 25.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigValueTest,
    ::testing::Values(ValueCase{"Whole", 40, 40}, ValueCase{"Fraction", 40.9, 40}, ValueCase{"Zero", 0, 0},
                      ValueCase{"NegativeFractionTruncatesToZero", -0.5, 0}, ValueCase{"Negative", -5, 25},
                      ValueCase{"Highest", 3600, 3600}, ValueCase{"Huge", 1e12, 25},
                      ValueCase{"Text", "40", 25}, ValueCase{"Flag", true, 25}, ValueCase{"Null", nullptr, 25},
                      ValueCase{"Object", nlohmann::json{{"v", 40}}, 25}),
    [](const ::testing::TestParamInfo<ValueCase>& param) { return std::string(param.param.Name); });

TEST_F(RemoteConfigControlTest, EachKeyHasItsOwnRange) {
    remote->SetDependencyStatus(DependencyStatus::Available);
    Launch();
    // 31 and 3601 are each one above the top of their own range.
    Answer({{"appOpenAds", -7}, {"time_load_startapp", 31}, {"ads_interval_android", 3601}});
    EXPECT_EQ(RemoteConfigControl::AppOpenAds(), -7) << "any whole number switches app-open ads on or off";
    EXPECT_EQ(RemoteConfigControl::TimeLoadStartapp(), 6);
    EXPECT_EQ(RemoteConfigControl::AdsIntervalAndroid(), 25);
    // 1e10 does not fit an int, so -7 stays. 30.99 is cut to 30 first and so falls within the
    // range.
    Answer({{"appOpenAds", 1e10}, {"time_load_startapp", 30.99}});
    EXPECT_EQ(RemoteConfigControl::AppOpenAds(), -7);
    EXPECT_EQ(RemoteConfigControl::TimeLoadStartapp(), 30);
    EXPECT_TRUE(Logged("Remote value of \"time_load_startapp\" ignored: 31 is outside 0 to 30"));
}

}  // namespace
}  // namespace hueleaf
