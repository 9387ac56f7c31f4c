#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hueleaf
