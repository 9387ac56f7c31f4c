/*
 * Checks how the house ad network answers requests and which link targets its catalogue accepts.
 * Decide uses a scripted answer if one is waiting and otherwise draws from a seeded generator
 * against the fill share. It also picks the creative, with a separate place in the catalogue for
 * each format tested.
 */
#include "platform/house/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/house/HouseAdCatalogue.h"

namespace hueleaf {
namespace {

// Each call uses up one answer, so calling this again continues the sequence instead of repeating
// it.
std::vector<bool> Fills(HouseAdNetwork& network, int count) {
    std::vector<bool> fills;
    for (int i = 0; i < count; ++i) fills.push_back(network.Decide(HouseAdFormat::Banner).Answer == HouseAdAnswer::Fill);
    return fills;
}

HouseAdSettings Seeded(double fill, std::uint64_t seed) {
    HouseAdSettings settings;
    settings.Fill = fill;
    settings.Seed = seed;
    settings.VirtualClock = true;
    return settings;
}

TEST(HouseAdNetworkTest, TheFillShareDecidesHowManyRequestsAreFilled) {
    struct Case {
        double fill;
        int least;
        int most;
    };
    // At 0.5, 400 draws average 200 with a standard deviation of 10, so the bounds allow four
    // either way. The fixed seed makes the count the same on each run; shares 0 and 1 must be
    // exact.
    for (const Case& c : {Case{0.0, 0, 0}, Case{1.0, 400, 400}, Case{0.5, 160, 240}, Case{0.9, 340, 385}}) {
        SCOPED_TRACE(c.fill);
        HouseAdNetwork network(Seeded(c.fill, 7));
        const auto fills = Fills(network, 400);
        const int filled = static_cast<int>(std::count(fills.begin(), fills.end(), true));
        EXPECT_GE(filled, c.least);
        EXPECT_LE(filled, c.most);
    }
}

TEST(HouseAdNetworkTest, TheSameSeedRepeatsTheDrawsAndScriptedAnswersDoNotShiftThem) {
    HouseAdNetwork first(Seeded(0.5, 42));
    HouseAdNetwork second(Seeded(0.5, 42));
    HouseAdNetwork other(Seeded(0.5, 43));
    const auto drawn = Fills(first, 64);
    // Had the scripted answer used up a draw, second's sequence would be one step ahead of first's
    // and the comparison below would fail.
    second.ScriptNext(HouseAdFormat::Banner, HouseAdAnswer::FailDisplay);
    EXPECT_EQ(second.Decide(HouseAdFormat::Banner).Answer, HouseAdAnswer::FailDisplay);
    EXPECT_EQ(Fills(second, 64), drawn);
    EXPECT_NE(Fills(other, 64), drawn);
}

TEST(HouseAdNetworkTest, EachFormatWalksTheCatalogueSoNeighbouringAdsDiffer) {
    HouseAdNetwork network(Seeded(1.0, 1));
    const auto& all = HouseAdCatalogue::All();
    // One request more than there are creatives, to check that the walk wraps round to the first.
    for (std::size_t i = 0; i < all.size() + 1; ++i)
        EXPECT_EQ(network.Decide(HouseAdFormat::Native).Creative.Art, all[i % all.size()].Art);
    // The native requests have not moved the banner's place, so it starts at the first creative.
    EXPECT_EQ(network.Decide(HouseAdFormat::Banner).Creative.Art, all[0].Art);
}

TEST(HouseAdNetworkTest, OnlyHttpsAndStorePagesAreTargets) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared case-sensitively, so even HTTPS in capitals is refused.
    for (const Case& c : {Case{"https://hueleaf.app/packs", true}, Case{"market://details?id=x", true},
                          Case{"http://hueleaf.app", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"HTTPS://upper.case", false}, Case{"", false}}) {
        EXPECT_EQ(HouseAdCatalogue::IsAllowedTarget(c.url), c.allowed) << c.url;
    }
    for (const HouseAdCreative& creative : HouseAdCatalogue::All())
        EXPECT_TRUE(HouseAdCatalogue::IsAllowedTarget(creative.TargetUrl)) << creative.Art;
}

}  // namespace
}  // namespace hueleaf
