/*
 * Exercises the registry through which the game reaches its platform services, and the journal
 * that records their calls. The first tests cover what is journaled, in what form and with which
 * frame and time, and which registry is current when several exist. The later ones install
 * recording doubles for consent and ads, then compare what the doubles received with the consent
 * in force. A test calls through the registry and reads results from the journal or from the
 * double behind it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/JournalEntry.h"
#include "platform/Log.h"
#include "platform/consent/AdPersonalisation.h"
#include "platform/doubles/RecordingConsent.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingPrimaryAdService.h"
#include "platform/doubles/RecordingSecondaryAdService.h"
#include "platform/doubles/RecordingStoreReview.h"
#include "platform/services/Services.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

using Json = nlohmann::ordered_json;

// One row of the table below: an action, and the journal entry it must leave. Args is a JSON array
// even for one argument, and a call without arguments needs Json::array(), because empty braces
// would give null.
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
        // A new registry for each row starts with an empty journal and becomes the current one.
        // That is how the log rows, which ignore their parameter, still write to the journal read
        // here.
        Services services;
        c.call(services);
        const auto entries = services.GetJournal().Entries();
        ASSERT_FALSE(entries.empty()) << c.name;
        // Only the first entry is compared, so a call may journal further entries after it. The
        // assertion above keeps front() from being called on an empty list.
        EXPECT_EQ(entries.front().Service, c.service) << c.name;
        EXPECT_EQ(entries.front().Call, c.journaledCall) << c.name;
        EXPECT_EQ(entries.front().Args, c.args) << c.name;
    }
}

TEST(ServicesTest, QuestionsAreAnsweredByTheImplementationWithoutBeingJournaled) {
    Services services;
    services.Audio().SetMusicMuted(true);
    services.Store().SetInt("n", 7);
    // The set-up calls above are journaled themselves, so they are cleared away; whatever the
    // journal holds at the end would come from the questions.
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
    // Logged while no engine exists, so its entry carries frame 0 and time 0.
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
    // With the time scale at 0 the game clock stands still, yet three frames must stamp three
    // steps. The time therefore comes from the unscaled clock.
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
    // A long value is replaced in the journal by an object holding its full length, 100000 here,
    // and a short start. The key before it stays as it is, and the store still returns the whole
    // text.
    const Json args = services.GetJournal().Entries().back().Args;
    EXPECT_EQ(args[0], "GAME_DATA");
    EXPECT_EQ(args[1]["length"], document.size());
    EXPECT_LT(args[1]["start"].get<std::string>().size(), 1000u);
    EXPECT_EQ(services.Store().GetString("GAME_DATA", ""), document);
}

// Install hands back a reference to the installed double, so a test can go on scripting it while
// the game side calls it through the registry.
TEST(ServicesTest, InstalledDoublesStayScriptableAndAreStillJournaled) {
    Services services;
    auto& device = services.Install(std::make_unique<RecordingDevice>());
    device.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(services.DeviceInfo().InternetReachability(), NetworkReachability::NotReachable);

    auto& review = services.Install(std::make_unique<RecordingStoreReview>());
    review.SetRequestResult(ReviewErrorCode::RequestFailed);
    ReviewErrorCode reported = ReviewErrorCode::NoError;
    // The callback writes to a local variable that is read on the next line, so the double has to
    // answer before the call returns.
    services.Review().RequestReviewFlow([&](ReviewErrorCode error, ReviewToken) { reported = error; });
    EXPECT_EQ(reported, ReviewErrorCode::RequestFailed);
    const auto entries = services.GetJournal().Find("review");
    // The request and its result are separate entries, in that order.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Call, "RequestReviewFlowResult");
    EXPECT_EQ(entries[1].Args, Json::array({"RequestFailed"}));
}

// The inner registry takes over when built and gives way when its scope ends. The outer journal
// must then hold one line, which shows that the inner line did not reach it.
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
    // The text {} must come back as a string, not as a parsed object, and 1 as a number. This JSON
    // type keeps the order of its members and compares it too, so GAME_DATA has to come first.
    EXPECT_EQ(services.StoreJson(), Json::parse(R"({"GAME_DATA":"{}","done_ads":1})"));
}

}  // namespace
}  // namespace hueleaf

namespace hueleaf {
namespace {

// Every request of every format, as the ad services received it: the "npa" extra, or none.
struct AdRequestsSeen {
    // Four values in the order banner, native, interstitial, app-open, with "-" for a request that
    // lacks the extra.
    std::vector<std::string> Npa;
    // Stays empty if the primary service was never told about consent, so a comparison with a
    // single value then fails.
    std::vector<bool> PrimaryConsent;
};

// Sends one request of each format through the registry, then reads from the doubles what reached
// them. The two doubles passed in must be the ones installed in these services. The newest entry
// of each list is read, which is the request just made.
AdRequestsSeen RequestEveryFormat(Services& services, RecordingSecondaryAdService& secondary,
                                  RecordingPrimaryAdService& primary) {
    AdRequest banner;
    // An extra set by the caller, used below to show that adding the consent extra does not
    // replace it.
    banner.Extras["collapsible"] = "bottom";
    services.SecondaryAds().CreateBannerView("banner", AdPosition::Bottom)->LoadAd(banner);
    services.SecondaryAds().CreateNativeAdLoader("native")->LoadAd({});
    services.SecondaryAds().LoadInterstitialAd("fallback", {{"coloring"}, {}}, nullptr);
    services.SecondaryAds().LoadAppOpenAd("app-open", AdOrientation::Portrait, {}, nullptr);
    services.PrimaryAds().LoadInterstitial("inter");
    services.PrimaryAds().LoadRewardedAd("rewarded");
    AdRequestsSeen seen;
    // A missing extra becomes "-", which keeps it distinct from one present with any other value.
    const auto npa = [](const AdRequest& request) {
        const auto found = request.Extras.find(AdPersonalisation::kExtra);
        return found == request.Extras.end() ? std::string("-") : found->second;
    };
    seen.Npa = {npa(secondary.Banners.back()->Requests.back()), npa(secondary.NativeLoaders.back()->Requests.back()),
                npa(secondary.InterstitialLoads.back().Request), npa(secondary.AppOpenLoads.back().Request)};
    EXPECT_EQ(secondary.Banners.back()->Requests.back().Extras.at("collapsible"), "bottom") << "the game's extras stay";
    EXPECT_EQ(secondary.InterstitialLoads.back().Request.Keywords, std::vector<std::string>{"coloring"});
    // The value is optional and is only read once it has been set.
    if (primary.HasUserConsent) seen.PrimaryConsent.push_back(*primary.HasUserConsent);
    return seen;
}

// Each row sets up a consent state, requests every format and expects the same answer throughout.
// Personalised ads mean no extra for the secondary service and true for the primary one; otherwise
// the extra is "1" and the primary gets false.
TEST(ServicesTest, EveryAdRequestCarriesTheConsentInForceAndTheJournalShowsIt) {
    struct Case {
        const char* Name;
        ConsentStatus Region;
        std::optional<bool> Decision;
        bool Personalised;
    };
    const Case cases[] = {
        {"before the update, in a consent region", ConsentStatus::Required, std::nullopt, false},
        {"not needed where the player is", ConsentStatus::NotRequired, std::nullopt, true},
        {"allowed", ConsentStatus::Required, true, true},
        {"refused", ConsentStatus::Required, false, false},
        {"refused where it was not needed", ConsentStatus::NotRequired, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Services services;
        auto& consent = services.Install(std::make_unique<RecordingConsent>());
        consent.SetRegionStatus(c.Region);
        // The first row skips the update: its region requires consent and no decision exists.
        // Requests made in that state must already count as not personalised.
        if (c.Region == ConsentStatus::NotRequired || c.Decision) consent.RequestConsentInfoUpdate({}, nullptr);
        if (c.Decision) consent.RecordDecision(*c.Decision);
        // The double is passed as a pointer to its interface, so the returned reference has the
        // interface's type too. The casts below are valid because the object installed is the
        // recording one.
        auto& secondary = services.Install(std::unique_ptr<SecondaryAdService>(std::make_unique<RecordingSecondaryAdService>()));
        auto& primary = services.Install(std::unique_ptr<PrimaryAdService>(std::make_unique<RecordingPrimaryAdService>()));
        const AdRequestsSeen seen =
            RequestEveryFormat(services, static_cast<RecordingSecondaryAdService&>(secondary),
                               static_cast<RecordingPrimaryAdService&>(primary));
        const std::string expected = c.Personalised ? "-" : "1";
        EXPECT_EQ(seen.Npa, std::vector<std::string>(4, expected));
        EXPECT_EQ(seen.PrimaryConsent, std::vector<bool>{c.Personalised});
        // The search relies on the compact dump, which has no spaces. With personalised ads it
        // looks for the app-open request's orientation followed by empty extras; otherwise for
        // extras holding nothing but the consent value. The banner cannot match that second text,
        // since it also carries "collapsible".
        EXPECT_NE(services.GetJournal().ToJson().dump().find(c.Personalised ? "\"portrait\",{}" : "{\"npa\":\"1\"}"),
                  std::string::npos);
    }
}

// Consent has to be looked up at each request, not once when a view is created. The same banner
// view loads before and after the decision: the first request carries the extra and the second
// does not.
TEST(ServicesTest, AnAnswerGivenLaterReachesTheNextRequest) {
    Services services;
    auto& consent = services.Install(std::make_unique<RecordingConsent>());
    consent.SetRegionStatus(ConsentStatus::Required);
    auto& secondary = static_cast<RecordingSecondaryAdService&>(
        services.Install(std::unique_ptr<SecondaryAdService>(std::make_unique<RecordingSecondaryAdService>())));
    auto& primary = static_cast<RecordingPrimaryAdService&>(
        services.Install(std::unique_ptr<PrimaryAdService>(std::make_unique<RecordingPrimaryAdService>())));
    const std::shared_ptr<BannerView> banner = services.SecondaryAds().CreateBannerView("banner", AdPosition::Bottom);
    banner->LoadAd({});
    services.PrimaryAds().LoadInterstitial("inter");
    EXPECT_EQ(secondary.Banners.back()->Requests.back().Extras.count("npa"), 1u);
    // Comparing the optional with false fails when it is empty, so this also proves that the
    // primary service was told.
    EXPECT_EQ(primary.HasUserConsent, false);
    // Nothing is created or installed anew after this point; only the recorded decision differs
    // between the two rounds.
    consent.RecordDecision(true);
    banner->LoadAd({});
    services.PrimaryAds().LoadInterstitial("inter");
    EXPECT_EQ(secondary.Banners.back()->Requests.back().Extras.count("npa"), 0u) << "the same view, the new answer";
    EXPECT_EQ(primary.HasUserConsent, true);
}

}  // namespace
}  // namespace hueleaf
