#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/JournalEntry.h"
#include "platform/Log.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingStoreReview.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

using Json = nlohmann::ordered_json;

struct JournaledCall {
    const char* name;
    std::function<void(Services&)> call;
    const char* service;
    const char* journaledCall;
    Json args;
};

TEST(ServicesTest, EveryCallThatActsIsJournaledWithItsArguments) {
    const JournaledCall cases[] = {
        {"sound", [](Services& s) { s.Audio().PlaySound(Sounds::Complete); }, "audio", "PlaySound", {"Complete"}},
        {"sound asset", [](Services& s) { s.Audio().PlaySoundAsset("rate_chime"); }, "audio", "PlaySoundAsset",
         {"rate_chime"}},
        {"music", [](Services& s) { s.Audio().PlayMusic(Music::BGM); }, "audio", "PlayMusic", {"BGM"}},
        {"mute sound", [](Services& s) { s.Audio().SetSoundMuted(true); }, "audio", "SetSoundMuted", {true}},
        {"mute music", [](Services& s) { s.Audio().SetMusicMuted(false); }, "audio", "SetMusicMuted", {false}},
        {"volume", [](Services& s) { s.Audio().SetSoundVolume(0.5f); }, "audio", "SetSoundVolume", {0.5}},
        {"vibrate", [](Services& s) { s.Vibration().Vibrate(50); }, "vibrator", "Vibrate", {50}},
        {"cancel vibration", [](Services& s) { s.Vibration().Cancel(); }, "vibrator", "Cancel", Json::array()},
        {"store int", [](Services& s) { s.Store().SetInt("done_ads", 3); }, "store", "SetInt", {"done_ads", 3}},
        {"store text", [](Services& s) { s.Store().SetString("k", "v"); }, "store", "SetString", {"k", "v"}},
        {"delete key", [](Services& s) { s.Store().DeleteKey("k"); }, "store", "DeleteKey", {"k"}},
        {"flush", [](Services& s) { s.Store().Flush(); }, "store", "Flush", Json::array()},
        {"toast", [](Services& s) { s.Toasts().ShowToast("Hi"); }, "toast", "ShowToast", {"Hi"}},
        {"url", [](Services& s) { (void)s.Urls().OpenUrl("market://details?id=x"); }, "url", "OpenUrl",
         {"market://details?id=x"}},
        {"activity", [](Services& s) { (void)s.Activities().StartActivity("android.settings.WIFI_SETTINGS"); },
         "activity", "StartActivity", {"android.settings.WIFI_SETTINGS"}},
        {"info line", [](Services&) { Log::Info("hello"); }, "log", "Info", {"hello"}},
        {"warning line", [](Services&) { Log::Warning("careful"); }, "log", "Warning", {"careful"}},
        {"error line", [](Services&) { Log::Error("broken"); }, "log", "Error", {"broken"}},
    };
    for (const JournaledCall& c : cases) {
        Services services;
        c.call(services);
        const auto entries = services.GetJournal().Entries();
        ASSERT_FALSE(entries.empty()) << c.name;
        EXPECT_EQ(entries.front().Service, c.service) << c.name;
        EXPECT_EQ(entries.front().Call, c.journaledCall) << c.name;
        EXPECT_EQ(entries.front().Args, c.args) << c.name;
    }
}

TEST(ServicesTest, QuestionsAreAnsweredByTheImplementationWithoutBeingJournaled) {
    Services services;
    services.Audio().SetMusicMuted(true);
    services.Store().SetInt("n", 7);
    services.GetJournal().Clear();

    EXPECT_TRUE(services.Audio().IsMusicMuted());
    EXPECT_FALSE(services.Audio().IsSoundMuted());
    EXPECT_EQ(services.Store().GetInt("n", 0), 7);
    EXPECT_TRUE(services.Store().HasKey("n"));
    EXPECT_EQ(services.DeviceInfo().InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(services.GetJournal().Entries().empty());
}

TEST(ServicesTest, JournalStampsFrameAndRealTimeOfTheRunningEngineAndKeepsOrder) {
    Services services;
    Log::Info("before the engine");
    Engine engine;
    engine.timeScale = 0.0f;  // the game clock stops; calls still happen at a real moment
    for (int i = 0; i < 3; ++i) engine.Frame(Engine::kHeadlessStep);
    services.Vibration().Vibrate(50);
    services.Audio().PlaySound(Sounds::Click);

    const auto entries = services.GetJournal().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Frame, 0);
    EXPECT_EQ(entries[0].Time, 0.0);
    EXPECT_EQ(entries[1].Call, "Vibrate");
    EXPECT_EQ(entries[2].Call, "PlaySound");
    EXPECT_EQ(entries[2].Frame, 3);
    EXPECT_NEAR(entries[2].Time, 3.0 * Engine::kHeadlessStep, 1e-6);

    const Json dumped = services.GetJournal().ToJson();
    EXPECT_EQ(dumped[2]["frame"], 3);
    EXPECT_EQ(dumped[2]["service"], "audio");
    EXPECT_EQ(dumped[2]["args"], Json::array({"Click"}));
}

TEST(ServicesTest, HugeStoredTextsAreJournaledAsTheirLengthAndStart) {
    Services services;
    const std::string document(100000, 'x');
    services.Store().SetString("GAME_DATA", document);
    const Json args = services.GetJournal().Entries().back().Args;
    EXPECT_EQ(args[0], "GAME_DATA");
    EXPECT_EQ(args[1]["length"], document.size());
    EXPECT_LT(args[1]["start"].get<std::string>().size(), 1000u);
    EXPECT_EQ(services.Store().GetString("GAME_DATA", ""), document);
}

TEST(ServicesTest, InstalledDoublesStayScriptableAndAreStillJournaled) {
    Services services;
    auto& device = services.Install(std::make_unique<RecordingDevice>());
    device.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(services.DeviceInfo().InternetReachability(), NetworkReachability::NotReachable);

    auto& review = services.Install(std::make_unique<RecordingStoreReview>());
    review.SetRequestResult(ReviewErrorCode::RequestFailed);
    ReviewErrorCode reported = ReviewErrorCode::NoError;
    services.Review().RequestReviewFlow([&](ReviewErrorCode error, ReviewToken) { reported = error; });
    EXPECT_EQ(reported, ReviewErrorCode::RequestFailed);
    const auto entries = services.GetJournal().Find("review");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Call, "RequestReviewFlowResult");
    EXPECT_EQ(entries[1].Args, Json::array({"RequestFailed"}));
}

TEST(ServicesTest, NewestRegistryIsCurrentAndTheOneBeforeComesBackWhenItGoes) {
    Services outer;
    {
        Services inner;
        Log::Info("inner line");
        EXPECT_EQ(&Services::Current(), &inner);
    }
    EXPECT_EQ(&Services::Current(), &outer);
    Log::Info("outer line");
    const auto lines = outer.GetJournal().Find("log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Args, Json::array({"outer line"}));
}

TEST(ServicesTest, StoreJsonKeepsIntegersAsNumbersAndTextsAsStrings) {
    Services services;
    services.Store().SetString("GAME_DATA", "{}");
    services.Store().SetInt("done_ads", 1);
    EXPECT_EQ(services.StoreJson(), Json::parse(R"({"GAME_DATA":"{}","done_ads":1})"));
}

}  // namespace
}  // namespace hueleaf
