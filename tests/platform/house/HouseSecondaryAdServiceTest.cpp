/*
 * Checks the secondary ad service's banners, native ads and app-open ads, above all the thread on
 * which their events arrive. Banner events follow the main-thread setting, while native and
 * app-open callbacks come from the network's own thread whatever it says. Results from that thread
 * are therefore passed over through atomics or under a mutex. The fixture's frames drive the
 * virtual clock, so Advance past the latency lets an answer come in.
 */
#include "platform/house/HouseSecondaryAdService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "platform/JournalEntry.h"
#include "platform/house/HouseAdCatalogue.h"
#include "platform/house/HouseNativeAdElement.h"
#include "tests/platform/house/HouseAdFixture.h"

namespace hueleaf::housetest {
namespace {

constexpr const char* kUnit = "4875e5d1a0c3b004";

using HouseSecondaryAdServiceTest = HouseAdFixture;

TEST_F(HouseSecondaryAdServiceTest, BannerEventsArriveOnTheThreadTheServiceWasToldOf) {
    for (const bool onMain : {true, false}) {
        SCOPED_TRACE(onMain);
        Start();
        secondary->SetRaiseAdEventsOnMainThread(onMain);
        const auto banner = secondary->CreateBannerView(kUnit, AdPosition::Bottom);
        // Atomic because the listener runs on the network's thread in the second pass.
        std::atomic<int> loaded = 0;
        std::atomic<bool> onMainThread = true;
        banner->Events().OnBannerAdLoaded.AddListener([&] {
            ++loaded;
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
        banner->LoadAd({});
        // The extra 0.05 s leaves a margin beyond the latency for the event to be delivered.
        Advance(settings.LatencySeconds + 0.05);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(onMainThread, onMain);
        EXPECT_TRUE(network->Layer().IsBannerOnScreen());
        EXPECT_EQ(banner->GetResponseInfo().MediationAdapterClassName, "HouseBannerAdapter");
        EXPECT_EQ(banner->GetResponseInfo().LoadedAdSourceName, "House");
        // Takes down this pass's network and services so that the next Start builds new ones.
        TearDown();
    }
}

TEST_F(HouseSecondaryAdServiceTest, ABannerFilledWhileHiddenCountsItsImpressionWhenShown) {
    settings.Ecpm = 12.345;  // 12,345 micro-dollars an impression
    Start();
    secondary->SetRaiseAdEventsOnMainThread(true);
    const auto banner = secondary->CreateBannerView(kUnit, AdPosition::Bottom);
    std::vector<std::int64_t> paid;
    banner->Events().OnAdPaid.AddListener([&](const AdValue& value) { paid.push_back(value.ValueMicros); });
    // Hidden before the load, so the fill arrives while the banner cannot be seen and must not
    // count yet.
    banner->Hide();
    banner->LoadAd({});
    Advance(settings.LatencySeconds);
    EXPECT_FALSE(network->Layer().IsBannerOnScreen());
    EXPECT_TRUE(paid.empty());
    banner->Show();
    EXPECT_TRUE(network->Layer().IsBannerOnScreen());
    // No frame has run since Show, so the impression is counted and paid within that call: 12.345
    // / 1000 = 0.012345 dollars, or 12,345 micros.
    EXPECT_EQ(paid, (std::vector<std::int64_t>{12345}));
    EXPECT_EQ(network->Impressions(HouseAdFormat::Banner), 1);
}

TEST_F(HouseSecondaryAdServiceTest, NativeAndAppOpenAnswersComeFromTheNetworksThread) {
    Start();
    secondary->SetRaiseAdEventsOnMainThread(true);  // does not apply to these two
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    // Called from the network's thread, so access to the list is locked here and again when the
    // test reads it.
    const auto noteThread = [&] {
        std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
    };
    const auto loader = secondary->CreateNativeAdLoader("4875e5d1a0c3b005");
    loader->Events().OnNativeAdLoaded.AddListener([&](std::shared_ptr<NativeAd>) { noteThread(); });
    loader->LoadAd({});
    secondary->LoadAppOpenAd("4875e5d1a0c3b006", AdOrientation::Portrait, {},
                             [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
                                 EXPECT_NE(ad, nullptr);
                                 noteThread();
                             });
    Advance(settings.LatencySeconds);
    std::lock_guard lock(mutex);
    // Both answers have to be in; with an empty list the loop below would check nothing.
    ASSERT_EQ(threads.size(), 2u);
    for (const auto& id : threads) EXPECT_NE(id, mainThread);
}

TEST_F(HouseSecondaryAdServiceTest, ADroppedLoaderGetsNoAnswer) {
    Start();
    std::atomic<int> answers = 0;
    {
        // The loader is destroyed at the end of this block, before the latency has passed, so the
        // pending request must neither keep it alive nor call its listener.
        const auto loader = secondary->CreateNativeAdLoader("4875e5d1a0c3b005");
        loader->Events().OnNativeAdLoaded.AddListener([&](std::shared_ptr<NativeAd>) { ++answers; });
        loader->LoadAd({});
    }
    Advance(settings.LatencySeconds);
    EXPECT_EQ(answers, 0);
}

TEST_F(HouseSecondaryAdServiceTest, ARegisteredNativeElementCountsOneImpressionAndTapsAsClicks) {
    Start();
    std::mutex mutex;
    std::shared_ptr<NativeAd> ad;
    std::atomic<int> clicked = 0;
    const auto loader = secondary->CreateNativeAdLoader("4875e5d1a0c3b005");
    // Runs on the network's thread, so the ad is stored under the mutex and copied out under it
    // below.
    loader->Events().OnNativeAdLoaded.AddListener([&](std::shared_ptr<NativeAd> loaded) {
        std::lock_guard lock(mutex);
        ad = std::move(loaded);
    });
    loader->Events().OnNativeAdClicked.AddListener([&] { ++clicked; });
    loader->LoadAd({});
    Advance(settings.LatencySeconds);
    std::shared_ptr<NativeAd> shown;
    {
        std::lock_guard lock(mutex);
        shown = ad;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetHeadlineText(), HouseAdCatalogue::All()[0].Headline);

    GameObject* card = GameObject::Create("Card");
    Text* headline = GameObject::Create("Headline", card)->AddComponent<Text>();
    // Switched off first so that the check below can tell that registering switched it on.
    headline->SetRaycastTarget(false);
    Text* cta = GameObject::Create("Cta", card)->AddComponent<Text>();
    // Elements can be registered while their card is inactive, but the impression has to wait
    // until the card is active.
    card->SetActive(false);
    EXPECT_TRUE(shown->RegisterHeadlineTextGameObject(*headline->GetGameObject()));
    EXPECT_TRUE(shown->RegisterCallToActionGameObject(*cta->GetGameObject()));
    EXPECT_TRUE(headline->RaycastTarget()) << "a registered element must take taps";
    Frames(3);
    EXPECT_EQ(network->Impressions(HouseAdFormat::Native), 0) << "counted before it was on screen";
    card->SetActive(true);
    Frames(3);
    // Two elements are registered and three frames have run, yet the ad counts a single
    // impression.
    EXPECT_EQ(network->Impressions(HouseAdFormat::Native), 1);

    PointerEventData tap;
    // The test never added this component; registering the object did. Calling it directly stands
    // for a tap without going through the event system.
    cta->GetGameObject()->GetComponent<HouseNativeAdElement>()->OnPointerClick(tap);
    Frames(1);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(network->Clicks(HouseAdFormat::Native), 1);
    EXPECT_EQ(services.GetJournal().Find("url", "OpenUrl").size(), 1u);
}

TEST_F(HouseSecondaryAdServiceTest, AppOpenEventsOfAShownAdComeFromTheNetworksThreadAndCloseAfterTheCountdown) {
    Start();
    std::shared_ptr<FullScreenAd> ad;
    std::mutex mutex;
    secondary->LoadAppOpenAd("4875e5d1a0c3b006", AdOrientation::Portrait, {},
                             [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError>) {
                                 // The mutex guards ad here and the list of events further down,
                                 // both written from the network's thread.
                                 std::lock_guard lock(mutex);
                                 ad = std::move(loaded);
                             });
    Advance(settings.LatencySeconds);
    std::shared_ptr<FullScreenAd> shown;
    {
        // Held only for the copy. The listeners below take the same mutex, so keeping it during
        // Show or Advance would block the network's thread.
        std::lock_guard lock(mutex);
        shown = ad;
    }
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> events;
    std::atomic<bool> offMain = true;
    const auto note = [&](const char* what) {
        std::lock_guard lock(mutex);
        events.emplace_back(what);
        // Stays false after a single event on the main thread, so the last check covers all three.
        offMain = offMain && std::this_thread::get_id() != mainThread;
    };
    shown->Events().OnAdFullScreenContentOpened.AddListener([&] { note("opened"); });
    shown->Events().OnAdPaid.AddListener([&](const AdValue&) { note("paid"); });
    shown->Events().OnAdFullScreenContentClosed.AddListener([&] { note("closed"); });
    shown->Show();
    // An ad can be shown once; it is already used up when Show returns.
    EXPECT_FALSE(shown->CanShowAd());
    Advance(settings.CountdownSeconds);
    ASSERT_EQ(network->Layer().Close(), "");
    // Lets the closed event come through before the list is read.
    Frames(1);
    std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid", "closed"}));
    EXPECT_TRUE(offMain);
}

}  // namespace
}  // namespace hueleaf::housetest
