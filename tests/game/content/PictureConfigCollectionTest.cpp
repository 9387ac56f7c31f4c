/*
 * Tests finding a picture by ID and choosing the one that follows it. Catalogue builds a
 * collection from bare pairs of ID and ad mark, and the tests compare returned entries and count
 * error lines in the journal. The rules covered are that the first match wins, that ad-marked
 * entries are passed over, and that a random entry is drawn once the end is reached.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/content/PictureConfigCollection.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

struct Entry {
    std::int32_t id;
    bool isAds;
};

PictureConfigCollection Catalogue(const std::vector<Entry>& entries) {
    PictureConfigCollection catalogue;
    for (const Entry& entry : entries) {
        PictureConfig config;
        config.ID = entry.id;
        config.IsAds = entry.isAds;
        catalogue.Configs.push_back(std::move(config));
    }
    return catalogue;
}

class PictureConfigCollectionTest : public ::testing::Test {
protected:
    void SetUp() override { services.Install(std::make_unique<RecordingDevice>(42)); }
    [[nodiscard]] std::size_t ErrorLines(const std::string& text) {
        std::size_t count = 0;
        // Compares the whole message, unlike a search for a part of it, so a reworded error would
        // count as none.
        for (const auto& entry : services.GetJournal().Find("log", "Error")) count += entry.Args[0] == text;
        return count;
    }
    Services services;
};

TEST_F(PictureConfigCollectionTest, GetPictureReturnsTheFirstEntryWithTheId) {
    const PictureConfigCollection catalogue = Catalogue({{5, false}, {7, true}, {7, false}});
    ASSERT_NE(catalogue.GetPicture(7), nullptr);
    // Comparing addresses shows that the entry at index 1 is returned, not the later one with the
    // same ID, and that it is the collection's own entry and not a copy.
    EXPECT_EQ(catalogue.GetPicture(7), &catalogue.Configs[1]);
    EXPECT_EQ(ErrorLines("No book found!"), 0u);
}

TEST_F(PictureConfigCollectionTest, GetPictureOfAnUnknownIdIsNoneAndLogged) {
    const PictureConfigCollection catalogue = Catalogue({{5, false}});
    EXPECT_EQ(catalogue.GetPicture(6), nullptr);
    EXPECT_EQ(ErrorLines("No book found!"), 1u);
}

struct NextCase {
    const char* name;
    std::vector<Entry> entries;
    std::int32_t after;
    std::int32_t expected;
};

TEST_F(PictureConfigCollectionTest, GetNextPictureScansForwardPastAdMarkedEntries) {
    // The scan starts behind the entry with the given ID. After 1 it passes the ad-marked 2 and 3
    // and stops at 4. The ID 99 is not found, so the scan starts at the front, passes the
    // ad-marked 1 and stops at 2.
    const NextCase cases[] = {
        {"the next entry", {{1, false}, {2, false}, {3, false}}, 1, 2},
        {"ad-marked entries are passed over", {{1, false}, {2, true}, {3, true}, {4, false}}, 1, 4},
        {"an unknown id starts at the first entry", {{1, true}, {2, false}, {3, false}}, 99, 2},
        {"the current entry is skipped even when free", {{1, false}, {2, false}}, 1, 2},
    };
    for (const NextCase& c : cases) {
        const PictureConfigCollection catalogue = Catalogue(c.entries);
        const PictureConfig* next = catalogue.GetNextPicture(c.after);
        ASSERT_NE(next, nullptr) << c.name;
        EXPECT_EQ(next->ID, c.expected) << c.name;
    }
}

TEST_F(PictureConfigCollectionTest, GetNextPictureAfterTheLastDrawsAnyEntryThatIsNotAdMarked) {
    const PictureConfigCollection catalogue = Catalogue({{1, false}, {2, true}, {3, false}, {4, true}, {5, false}});
    std::set<std::int32_t> drawn;
    for (int i = 0; i < 200; ++i) {
        // 5 is the last entry, so the forward scan finds nothing and each call draws. If the three
        // free entries are equally likely, 200 draws practically cannot miss one.
        const PictureConfig* next = catalogue.GetNextPicture(5);
        ASSERT_NE(next, nullptr);
        drawn.insert(next->ID);
    }
    // The current picture itself may come back; ad-marked ones never do.
    EXPECT_EQ(drawn, (std::set<std::int32_t>{1, 3, 5}));
}

TEST_F(PictureConfigCollectionTest, GetNextPictureWithNothingToOfferIsNone) {
    // Two ways to have no candidate: all entries are ad-marked, or there are none. The draw must
    // not pick from an empty choice.
    EXPECT_EQ(Catalogue({{1, true}, {2, true}}).GetNextPicture(2), nullptr);
    EXPECT_EQ(Catalogue({}).GetNextPicture(1), nullptr);
}

}  // namespace
}  // namespace hueleaf
