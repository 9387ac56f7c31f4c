/*
 * Checks when full-screen ads may be filled: not on a first launch, not before ten minutes of play
 * summed over runs, and at most four within an hour. A test asks MayFill with the seconds since
 * the run began, reports a fill it made through Filled, and reads the decisions back from the
 * journal. Launches and seconds played live in the key-value store, so a second policy on the same
 * store acts as a later run. The last test compares a network that has the policy with one that
 * has none.
 */
#include "platform/house/HouseAdFillPolicy.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {
namespace {

using Policy = HouseAdFillPolicy;

// A store as earlier runs left it: `launches` runs that played `played` seconds in all.
void Earlier(RecordingKeyValueStore& store, int launches, int played) {
    // Only earlier runs are counted here; the policy adds its own, so 0 makes the run under test
    // the first launch and 1 the second.
    store.SetInt(Policy::kLaunchesKey, launches);
    store.SetInt(Policy::kPlaySecondsKey, played);
}

// Joins format and decision of each entry in journal order, as in "app-open held: hourly cap".
std::vector<std::string> Decisions(const Journal& journal) {
    std::vector<std::string> decisions;
    for (const JournalEntry& entry : journal.Find("ads-house", "FullScreenFill"))
        decisions.push_back(entry.Args[0].get<std::string>() + " " + entry.Args[1].get<std::string>());
    return decisions;
}

TEST(HouseAdFillPolicyTest, NoFullScreenAdAtAFirstLaunchNorInTheFirstMinutesOfPlay) {
    struct Case {
        const char* name;
        int launches;
        int played;
        double now;
        bool mayFill;
        const char* decision;
    };
    // The limit of 600 s is inclusive and adds stored time to this run's: 500 + 99 = 599 is held,
    // 500 + 100 = 600 may fill.
    const Case cases[] = {
        {"first launch, at once", 0, 0, 5.0, false, "held: first launch"},
        {"first launch, an hour in", 0, 0, 3600.0, false, "held: first launch"},
        {"second launch, five minutes played", 1, 200, 100.0, false, "held: first minutes of play"},
        {"second launch, just short of ten minutes", 1, 500, 99.0, false, "held: first minutes of play"},
        {"second launch, ten minutes reached in this run", 1, 500, 100.0, true, nullptr},
        {"a player of many runs", 9, 40000, 1.0, true, nullptr},
        {"a damaged play time counts from nothing", 3, -50, 700.0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingKeyValueStore store;
        Journal journal;
        Earlier(store, c.launches, c.played);
        Policy policy(store, journal, true);
        EXPECT_EQ(policy.MayFill("interstitial", c.now), c.mayFill);
        const std::vector<std::string> held = Decisions(journal);
        if (c.decision != nullptr) {
            EXPECT_EQ(held, std::vector<std::string>{std::string("interstitial ") + c.decision});
        } else {
            EXPECT_TRUE(held.empty()) << "a fill is journaled once it is made";
        }
    }
}

TEST(HouseAdFillPolicyTest, CountsLaunchesAndKeepsTheMinutesPlayed) {
    RecordingKeyValueStore store;
    Journal journal;
    {
        Policy first(store, journal, true);
        (void)first.MayFill("app-open", 130.4);
        EXPECT_EQ(store.GetInt(Policy::kLaunchesKey, -1), 1);
        // Stored in whole seconds: 130.4 becomes 130.
        EXPECT_EQ(store.GetInt(Policy::kPlaySecondsKey, -1), 130);
        (void)first.MayFill("app-open", 140.0);
        EXPECT_EQ(store.GetInt(Policy::kLaunchesKey, -1), 1) << "one launch, however many requests";
    }
    Policy second(store, journal, true);
    EXPECT_FALSE(second.MayFill("app-open", 400.0)) << "140 s before and 400 s now are under ten minutes";
    EXPECT_EQ(store.GetInt(Policy::kLaunchesKey, -1), 2);
    // The total is earlier play plus the latest time of this run, 140 + 400 = 540; the times of
    // single requests are not added up.
    EXPECT_EQ(store.GetInt(Policy::kPlaySecondsKey, -1), 540);
    // 140 + 460 = 600, just enough.
    EXPECT_TRUE(second.MayFill("app-open", 460.0));
}

TEST(HouseAdFillPolicyTest, AtMostFourFullScreenAdsInAnyHour) {
    RecordingKeyValueStore store;
    Journal journal;
    // Five launches and an hour of play satisfy the other two rules, so only the hourly cap can
    // hold a fill.
    Earlier(store, 5, 3600);
    Policy policy(store, journal, true);
    for (double at : {10.0, 300.0, 900.0, 1800.0}) {
        ASSERT_TRUE(policy.MayFill("interstitial", at)) << at;
        policy.Filled("interstitial", at);
    }
    EXPECT_FALSE(policy.MayFill("interstitial", 2000.0));
    // All formats share one cap: four interstitials hold back an app-open ad too. The fill at 10 s
    // is 3599 s old here and stops counting at 3600 s.
    EXPECT_FALSE(policy.MayFill("app-open", 3609.0)) << "the first fill is not an hour old yet";
    EXPECT_TRUE(policy.MayFill("app-open", 3610.0)) << "an hour after the first, one more";
    // Four fills and two refusals. The grant at 3610 s leaves no line, since Filled was not called
    // for it.
    EXPECT_EQ(Decisions(journal),
              (std::vector<std::string>{"interstitial filled", "interstitial filled", "interstitial filled",
                                        "interstitial filled", "interstitial held: hourly cap",
                                        "app-open held: hourly cap"}));
}

TEST(HouseAdFillPolicyTest, SetAsideItOnlyKeepsCount) {
    RecordingKeyValueStore store;
    Journal journal;
    // With false as the last argument even an empty store, which means a first launch, and ten
    // fills in ten seconds hold nothing back.
    Policy policy(store, journal, false);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(policy.MayFill("interstitial", 1.0 + i));
        policy.Filled("interstitial", 1.0 + i);
    }
    EXPECT_TRUE(Decisions(journal).empty());
    EXPECT_EQ(store.GetInt(Policy::kLaunchesKey, -1), 1) << "so that a later run knows it is not the first";
}

// On the network: full-screen formats wait, banners and native cards are drawn as always, and the
// draws of a seeded run stay where they were.
TEST(HouseAdFillPolicyTest, TheNetworkHoldsOnlyFullScreenFillsAndKeepsItsDraws) {
    HouseAdSettings settings;
    settings.Fill = 0.5;
    settings.Seed = 11;
    settings.VirtualClock = true;
    RecordingKeyValueStore store;
    Journal journal;
    HouseAdNetwork careful(settings);
    careful.UseFillPolicy(std::make_unique<Policy>(store, journal, true));
    // Same settings and seed, so both networks draw the same sequence as long as they are asked
    // the same things in the same order.
    HouseAdNetwork plain(settings);
    const HouseAdFormat fullScreen[] = {HouseAdFormat::Interstitial, HouseAdFormat::Rewarded, HouseAdFormat::Fallback,
                                        HouseAdFormat::AppOpen};
    for (int round = 0; round < 8; ++round) {
        for (HouseAdFormat format : fullScreen) {
            // The store is empty, so this is a first launch and every full-screen request is held.
            // The plain network is asked as well to keep the two in step; a held request that used
            // up no draw would shift the banner and native answers below.
            EXPECT_EQ(careful.Decide(format).Answer, HouseAdAnswer::NoFill) << HouseAdFormatName(format);
            (void)plain.Decide(format);
        }
        for (HouseAdFormat format : {HouseAdFormat::Banner, HouseAdFormat::Native})
            EXPECT_EQ(careful.Decide(format).Answer, plain.Decide(format).Answer) << HouseAdFormatName(format);
    }
    // 8 rounds of 4 full-screen formats; banners and native cards leave no decision.
    EXPECT_EQ(Decisions(journal).size(), 32u);
    careful.ScriptNext(HouseAdFormat::Interstitial, HouseAdAnswer::Fill);
    EXPECT_EQ(careful.Decide(HouseAdFormat::Interstitial).Answer, HouseAdAnswer::Fill) << "a scripted answer stands";
}

}  // namespace
}  // namespace hueleaf
