/*
 * Follows a picture being coloured from its recovery record to the stored game data. Changed and
 * WriteIfDue put the picture into the key-value store under a key of its own, spaced by a clock
 * the tests move by hand. Restore later moves that record into the DataManager's data, saves it
 * and removes the record. The tests call LoadData before Restore, so the picture joins data that
 * is already loaded.
 */
#include "game/data/PictureRecovery.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "platform/services/Services.h"
#include "tests/platform/FailingStore.h"

namespace hueleaf {
namespace {

using testing::FailingStore;

class PictureRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }
    static PictureData Painted(const std::string& colour) {
        PictureData picture;
        picture.ConfigID = 7;
        picture.LayerDatas = {{1, colour, ColorType::Normal, OverlayType::Normal}};
        return picture;
    }
    // Reads what is in the store, not what the recovery holds in memory. A record that cannot be
    // read gives the reader's problem text, so a failed comparison shows the cause.
    [[nodiscard]] std::string RecordedColour() {
        GameData record;
        std::string problem;
        if (!GameDataJson::Read(services.Store().GetString(PictureRecovery::kKey, ""), record, problem)) return problem;
        return record.PictureDatas.at(0)->LayerDatas.at(0).Color;
    }
    // The pointer is borrowed from the DataManager's data; null means no stored picture has
    // ConfigID 7.
    [[nodiscard]] const PictureData* StoredPicture() {
        for (const auto& picture : DataManager::Instance()->GameData()->PictureDatas)
            if (picture->ConfigID == 7) return picture.get();
        return nullptr;
    }

    Services services;
    Engine engine;
    double now = 100.0;
    PictureRecovery recovery{[this] { return now; }};
};

// The first change is written at once, later ones at most kSpacingSeconds after the one before.
TEST_F(PictureRecoveryTest, ChangesAreWrittenAtOnceThenSpacedAndDroppedWhenStored) {
    std::string colour = "AA0000";
    // Captures `colour` by reference, so a write takes the picture as it is at that moment.
    const auto current = [&] { return Painted(colour); };
    recovery.Changed(current);
    EXPECT_EQ(RecordedColour(), "AA0000");
    colour = "BB0000";
    // The steps 0.125, 0.25 and 0.125 add up to exactly 0.5 in binary floating point, so the third
    // lands right on the limit.
    now += 0.125;
    recovery.Changed(current);
    EXPECT_EQ(RecordedColour(), "AA0000") << "too soon after the last write";
    now += 0.25;
    recovery.WriteIfDue(current);
    EXPECT_EQ(RecordedColour(), "AA0000");
    now += 0.125;
    recovery.WriteIfDue(current);
    EXPECT_EQ(RecordedColour(), "BB0000") << "half a second after the last write";
    recovery.Drop();
    EXPECT_FALSE(services.Store().HasKey(PictureRecovery::kKey));
    now += 5.0;
    recovery.WriteIfDue(current);
    EXPECT_FALSE(services.Store().HasKey(PictureRecovery::kKey)) << "a dropped change is not written later";
}

TEST_F(PictureRecoveryTest, AtStartARecordIsStoredAsBackWouldAndRemoved) {
    recovery.Changed([] { return Painted("CC0000"); });
    DataManager& data = *DataManager::Instance();
    data.LoadData();
    EXPECT_EQ(PictureRecovery::Restore(data), 7);
    ASSERT_NE(StoredPicture(), nullptr);
    EXPECT_TRUE(StoredPicture()->IsComplete);
    EXPECT_EQ(StoredPicture()->LayerDatas, Painted("CC0000").LayerDatas);
    EXPECT_NE(services.Store().GetString(DataManager::DATA_KEY, "").find("CC0000"), std::string::npos);
    EXPECT_FALSE(services.Store().HasKey(PictureRecovery::kKey));
    EXPECT_EQ(PictureRecovery::Restore(data), std::nullopt) << "once";
}

TEST_F(PictureRecoveryTest, ARecordThatCannotBeReadIsDroppedAndOneNotStoredIsKept) {
    DataManager& data = *DataManager::Instance();
    data.LoadData();
    // Not JSON, no picture in the list, and an ID of the wrong type: each must be removed, or it
    // would fail again at every start.
    for (const char* damaged : {"{not json", R"({"PictureDatas":[]})", R"({"PictureDatas":[{"ConfigID":"x"}]})"}) {
        services.Store().SetString(PictureRecovery::kKey, damaged);
        EXPECT_EQ(PictureRecovery::Restore(data), std::nullopt) << damaged;
        EXPECT_FALSE(services.Store().HasKey(PictureRecovery::kKey)) << damaged;
    }
    auto& store = services.Install(std::make_unique<FailingStore>());
    // Written while the store still works; as this recovery's first change it goes out at once,
    // without moving the clock.
    recovery.Changed([] { return Painted("DD0000"); });
    data.LoadData();
    store.Failing = true;
    EXPECT_EQ(PictureRecovery::Restore(data), std::nullopt) << "the document could not be stored";
    EXPECT_TRUE(store.HasKey(PictureRecovery::kKey)) << "so the record waits for the next start";
    store.Failing = false;
    EXPECT_EQ(PictureRecovery::Restore(data), 7);
}

}  // namespace
}  // namespace hueleaf
