#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <regex>
#include <set>

#include "platform/RandomSource.h"

namespace hueleaf {
namespace {

TEST(RandomSourceTest, UuidsAreVersionFourWithVariantTenInLowerCaseGroups) {
    RandomSource random;
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string uuid = random.Uuid4();
        ASSERT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(RandomSourceTest, SameSeedRepeatsEveryDrawAndUnseededSourcesDiffer) {
    RandomSource first(7), second(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Range(0, 999), second.Range(0, 999));
        ASSERT_EQ(first.Uuid4(), second.Uuid4());
    }
    EXPECT_NE(RandomSource().Uuid4(), RandomSource().Uuid4());
}

TEST(RandomSourceTest, RangeStaysWithinItsBoundsAndReachesBothEnds) {
    struct Case {
        int min, max, lowest, highest;
    };
    const Case cases[] = {{0, 999, 0, 998}, {-20, 20, -20, 19}, {5, 6, 5, 5}, {3, 3, 3, 3}, {9, 2, 9, 9}};
    RandomSource random(1);
    for (const Case& c : cases) {
        int low = c.max + 1000, high = c.min - 1000;
        for (int i = 0; i < 20000; ++i) {
            const int value = random.Range(c.min, c.max);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_EQ(low, c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(high, c.highest) << c.min << ".." << c.max;
    }
}

// The standard fixes mt19937_64's output for a seed but not what a distribution makes of it, so a
// seeded run repeats across standard libraries only if the reduction is our own: the engine's
// draw modulo the span (a span this small almost never meets the rejection threshold).
TEST(RandomSourceTest, SeededDrawsAreTheEngineOutputModuloTheSpanOnEveryLibrary) {
    struct Case {
        std::uint64_t seed;
        int min, max;
    };
    const Case cases[] = {{1, 0, 10}, {42, -5, 5}, {20261223, 0, 1000}, {7, INT_MIN, INT_MAX}, {3, 100, 101}};
    for (const Case& c : cases) {
        RandomSource random(c.seed);
        std::mt19937_64 engine(c.seed);
        const auto span = static_cast<std::uint64_t>(static_cast<long long>(c.max) - c.min);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(random.Range(c.min, c.max), c.min + static_cast<long long>(engine() % span))
                << "seed " << c.seed << " draw " << i;
    }
    // The engine itself: the standard's check value for the 10000th draw of the default seed.
    std::mt19937_64 standard;
    standard.discard(9999);
    EXPECT_EQ(standard(), 9981545732273789042ull);
}

}  // namespace
}  // namespace hueleaf
