/*
 * Runs DataManager against several key-value stores and checks what it keeps in memory, what it
 * writes and what it refuses to overwrite. A test puts a document under DATA_KEY, may register a
 * picture catalogue, and then calls LoadData, which reads the document, adds entries for missing
 * catalogue pictures and sets the audio switches. The stored text is then compared with the
 * record, and SetString entries in the journal show when a save took place. The later tests cover
 * values that cannot be read: these must be copied to a numbered backup key before a new document
 * may replace them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/system/SqliteFile.h"

namespace hueleaf {
namespace {

// The two facts that decide a new entry: its id, and whether it starts locked because it is marked
// for ads.
struct CataloguePicture {
    std::int32_t id;
    bool isAds;
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }

    // Has to run before Loaded, because the catalogue is merged into the record during LoadData.
    void RegisterCatalogue(const std::vector<CataloguePicture>& pictures) {
        auto catalogue = std::make_shared<PictureConfigCollection>();
        for (const CataloguePicture& picture : pictures) {
            PictureConfig config;
            config.ID = picture.id;
            config.IsAds = picture.isAds;
            catalogue->Configs.push_back(std::move(config));
        }
        ConfigManager* configs = ConfigManager::AddTo(*GameObject::Create("Configs"));
        configs->SetConfigs({catalogue});
    }

    // Works on the one shared instance, so calling it again within a test reloads the same manager
    // from whatever the store holds by then.
    DataManager& Loaded() {
        DataManager& manager = *DataManager::Instance();
        manager.LoadData();
        return manager;
    }

    // The default text keeps a missing key apart from one that holds an empty string.
    [[nodiscard]] std::string Stored() { return services.Store().GetString(DataManager::DATA_KEY, "<absent>"); }
    // Counts SetString calls under whatever key, including those a test makes itself. Tests
    // therefore compare the count before and after a step and do not rely on its absolute value.
    [[nodiscard]] std::size_t Saves() { return services.GetJournal().Find("store", "SetString").size(); }

    // Keeps the order of the entries, so a comparison also catches pictures that moved.
    static std::vector<std::int32_t> Ids(const GameData& data) {
        std::vector<std::int32_t> ids;
        for (const auto& entry : data.PictureDatas) ids.push_back(entry->ConfigID);
        return ids;
    }

    // The complete and unlock flags keep their defaults, so only the id and the paint come from
    // the caller.
    static PictureData Painted(std::int32_t configId, std::vector<LayerData> layers) {
        PictureData picture;
        picture.ConfigID = configId;
        picture.LayerDatas = std::move(layers);
        return picture;
    }

    // Declared before the engine so that it is destroyed after it.
    Services services;
    Engine engine;
};

TEST_F(DataManagerTest, FirstLaunchStoresEveryCataloguePictureBeforeAnythingElseRuns) {
    RegisterCatalogue({{1, false}, {2, true}, {3, false}});
    Loaded();
    // The whole text is compared, so key order and the lack of spaces count too. Picture 2 is
    // marked for ads and starts locked, while 1 and 3 start unlocked.
    EXPECT_EQ(Stored(),
              R"({"PictureDatas":[)"
              R"({"ConfigID":1,"IsComplete":false,"IsUnlock":true,"LayerDatas":[]},)"
              R"({"ConfigID":2,"IsComplete":false,"IsUnlock":false,"LayerDatas":[]},)"
              R"({"ConfigID":3,"IsComplete":false,"IsUnlock":true,"LayerDatas":[]}],)"
              R"("MyWorkDatas":[],"IsMusicOn":true,"IsSoundOn":true,"IsVibrationOn":false,)"
              R"("IsCompleteTutorial":false,"IsFirstOpen":false})");
    EXPECT_FALSE(services.Audio().IsMusicMuted());
    EXPECT_FALSE(services.Audio().IsSoundMuted());
}

TEST_F(DataManagerTest, CatalogueMergeAppendsNewPicturesAndNeverTouchesExistingEntries) {
    // The entry for 99 has only its id. Missing keys do not make a document unreadable; they fall
    // back to defaults.
    services.Store().SetString(DataManager::DATA_KEY,
                               R"({"PictureDatas":[{"ConfigID":2,"IsComplete":true,"IsUnlock":true,)"
                               R"("LayerDatas":[{"ID":5,"Color":"FF0000"}]},{"ConfigID":99}]})");
    // Picture 2 has become ad-marked since it was saved; 99 has left the catalogue.
    RegisterCatalogue({{1, true}, {2, true}, {3, false}});
    GameData& data = *Loaded().GameData();

    // Stored entries keep their places, and the missing pictures 1 and 3 follow in catalogue
    // order. Entry 99 stays although no catalogue lists it, so its progress is not lost.
    EXPECT_EQ(Ids(data), (std::vector<std::int32_t>{2, 99, 1, 3}));
    // The ad mark counts only when an entry is created: picture 2 stays unlocked although it is
    // now marked, while the new picture 1 at index 2 starts locked.
    EXPECT_TRUE(data.PictureDatas[0]->IsUnlock);
    EXPECT_TRUE(data.PictureDatas[0]->IsComplete);
    EXPECT_EQ(data.PictureDatas[0]->LayerDatas.at(0).Color, "FF0000");
    EXPECT_FALSE(data.PictureDatas[2]->IsUnlock);
    EXPECT_TRUE(data.PictureDatas[3]->IsUnlock);
    EXPECT_EQ(GameDataJson::Write(data), Stored());
}

TEST_F(DataManagerTest, LoadingWritesTheDocumentBackOnlyWhenItsTextWouldChange) {
    RegisterCatalogue({{1, false}});
    const std::string picture = R"({"ConfigID":1,"IsComplete":false,"IsUnlock":true,"LayerDatas":[]})";
    // Spells out the writer's own format with three variable parts. An empty gap gives exactly the
    // text the writer would produce, and a space there changes the text but not the data.
    const auto document = [&](const std::string& pictures, const std::string& colour, const char* gap) {
        return R"({"PictureDatas":[)" + pictures + R"(],"MyWorkDatas":[{"ID":"w","ConfigID":1,"LayerDatas":[)" +
               R"({"ID":1,"Color":")" + colour + R"(","ColorType":0,"OverlayType":0}]}],"IsMusicOn":true,)" + gap +
               R"("IsSoundOn":true,"IsVibrationOn":false,"IsCompleteTutorial":false,"IsFirstOpen":true})";
    };
    struct Case {
        std::string stored;
        bool rewritten;
    };
    // The first text is already what the writer would produce, so nothing is saved. The extra
    // space in the second reads as the same data but still leads to a rewrite, because texts are
    // compared and not values.
    const std::vector<Case> cases = {
        {document(picture, "F682B0", ""), false},
        {document(picture, "F682B0", " "), true},
        {document(picture, R"(a\"b)", ""), false},  // a text the reader leaves to the writer to judge
        {document("", "F682B0", ""), true},        // the catalogue adds picture 1
    };
    for (const Case& entry : cases) {
        services.Store().SetString(DataManager::DATA_KEY, entry.stored);
        // Taken after the test's own SetString, which is journalled as well and would otherwise
        // count as a save.
        const std::size_t before = Saves();
        const GameData& data = *Loaded().GameData();
        EXPECT_EQ(Saves() - before, entry.rewritten ? 1u : 0u) << entry.stored;
        // Holds whether or not a save took place, so loading the same document once more would
        // find nothing to change.
        EXPECT_EQ(Stored(), GameDataJson::Write(data)) << entry.stored;
    }
}

TEST_F(DataManagerTest, WithoutAPictureCatalogueTheMergeAddsNothing) {
    ConfigManager::AddTo(*GameObject::Create("Configs"));  // registered, but empty
    // Picture 8 is in no catalogue, and its entry still has to survive the load.
    services.Store().SetString(DataManager::DATA_KEY, R"({"PictureDatas":[{"ConfigID":8}]})");
    EXPECT_EQ(Ids(*Loaded().GameData()), (std::vector<std::int32_t>{8}));
}

TEST_F(DataManagerTest, StoredSwitchesMuteTheAudioPlayer) {
    struct Case {
        bool musicOn, soundOn;
    };
    // The cases run on one audio player, so loading must unmute as well as mute: the first case
    // mutes the music and the second has to turn it back on.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        GameData stored;
        stored.IsMusicOn = c.musicOn;
        stored.IsSoundOn = c.soundOn;
        services.Store().SetString(DataManager::DATA_KEY, GameDataJson::Write(stored));
        Loaded();
        EXPECT_EQ(services.Audio().IsMusicMuted(), !c.musicOn);
        EXPECT_EQ(services.Audio().IsSoundMuted(), !c.soundOn);
    }
}

TEST_F(DataManagerTest, TwoWorksFromOnePictureGetDifferentUuidsInSaveOrderAndOwnCopiesOfTheLayers) {
    DataManager& manager = Loaded();
    const std::string before = Stored();
    PictureData picture = Painted(4, {{1, "112233", ColorType::Gradient, OverlayType::Normal}});
    manager.SaveMyWorkData(picture);
    // Changed after each save. If the works shared their layers with the picture, both would show
    // the last colour, 778899, and not 112233 and 445566.
    picture.LayerDatas[0].Color = "445566";
    manager.SaveMyWorkData(picture);
    picture.LayerDatas[0].Color = "778899";

    const auto& works = manager.GetMyWorkDatas();
    ASSERT_EQ(works.size(), 2u);
    // The form of a random version 4 UUID: the third block starts with 4, and the fourth with 8,
    // 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(works[0]->ID, uuid)) << works[0]->ID;
    EXPECT_TRUE(std::regex_match(works[1]->ID, uuid)) << works[1]->ID;
    EXPECT_NE(works[0]->ID, works[1]->ID);
    EXPECT_EQ(works[0]->LayerDatas.at(0).Color, "112233");
    EXPECT_EQ(works[1]->LayerDatas.at(0).Color, "445566");
    EXPECT_EQ(works[1]->ConfigID, 4);
    // SaveMyWorkData changes only the record in memory, so a caller that wants the work kept has
    // to call Save afterwards.
    EXPECT_EQ(Stored(), before) << "saving a work is left to the caller";
}

TEST_F(DataManagerTest, OverridingAWorkKeepsItsIdAndPlace) {
    DataManager& manager = Loaded();
    for (std::int32_t id : {1, 2, 3}) manager.SaveMyWorkData(Painted(id, {}));
    // Copies the handle, not the work, so the later comparison can tell whether the list still
    // holds the same object.
    const auto middle = manager.GetMyWorkDatas()[1];
    const std::string id = middle->ID;

    PictureData repainted = Painted(2, {{7, "ABCDEF", ColorType::Overlay, OverlayType::Butterfly}});
    // The work is changed in place: its id and position stay, and handles held elsewhere see the
    // new paint.
    manager.OverrideMyWorkData(*middle, repainted);
    // Emptying the source shows that the work took its own copy of the layers.
    repainted.LayerDatas.clear();

    const auto& works = manager.GetMyWorkDatas();
    ASSERT_EQ(works.size(), 3u);
    EXPECT_EQ(works[1], middle);
    EXPECT_EQ(works[1]->ID, id);
    EXPECT_EQ(works[1]->ConfigID, 2);
    ASSERT_EQ(works[1]->LayerDatas.size(), 1u);
    EXPECT_EQ(works[1]->LayerDatas[0].OverlayType, OverlayType::Butterfly);
}

TEST_F(DataManagerTest, DeleteRemovesThatVeryWorkNotAnEqualOneAndSavesEitherWay) {
    DataManager& manager = Loaded();
    for (std::int32_t id : {1, 2, 3}) manager.SaveMyWorkData(Painted(id, {}));
    manager.Save();
    const auto works = manager.GetMyWorkDatas();  // a copy of the handles
    // Equal in every field, the id included, but a different object. Deletion goes by the object's
    // identity, so this one matches nothing in the list.
    const MyWorkData lookalike = *works[1];

    std::size_t saves = Saves();
    manager.DeleteMyWork(lookalike);
    EXPECT_EQ(manager.GetMyWorkDatas().size(), 3u);
    // The document is saved even though nothing was removed.
    EXPECT_EQ(Saves(), saves + 1);

    // The copied handles keep this work reachable after its removal, so its id can still be looked
    // up in the stored text below.
    manager.DeleteMyWork(*works[1]);
    ASSERT_EQ(manager.GetMyWorkDatas().size(), 2u);
    EXPECT_EQ(manager.GetMyWorkDatas()[0], works[0]);
    EXPECT_EQ(manager.GetMyWorkDatas()[1], works[2]);
    EXPECT_EQ(Stored().find(works[1]->ID), std::string::npos);
    EXPECT_NE(Stored().find(works[2]->ID), std::string::npos);
}

TEST_F(DataManagerTest, SavingAPictureMarksItCompleteEvenWithoutPaintAndSaves) {
    RegisterCatalogue({{1, false}});
    DataManager& manager = Loaded();
    // Fetched before the save, so the checks below show that the existing entry is updated and not
    // replaced.
    const auto entry = manager.GetCurrentPictureData(1);

    // An empty layer list still counts as finishing the picture: completion does not depend on
    // paint.
    manager.SaveCurrentPictureData(Painted(1, {}));
    EXPECT_TRUE(entry->IsComplete);
    EXPECT_EQ(manager.GetCurrentPictureData(1), entry);
    EXPECT_NE(Stored().find(R"({"ConfigID":1,"IsComplete":true,"IsUnlock":true,"LayerDatas":[]})"), std::string::npos);

    // A second save replaces the entry's layers. In the stored text the two Normal values appear
    // as the number 0.
    manager.SaveCurrentPictureData(Painted(1, {{2, "00FF00", ColorType::Normal, OverlayType::Normal}}));
    EXPECT_EQ(entry->LayerDatas.at(0).Color, "00FF00");
    EXPECT_NE(Stored().find(R"("LayerDatas":[{"ID":2,"Color":"00FF00","ColorType":0,"OverlayType":0}])"),
              std::string::npos);
}

TEST_F(DataManagerTest, UnknownPictureGetsALockedEntryAtTheEndThatOnlyTheNextSaveWrites) {
    RegisterCatalogue({{1, false}});
    DataManager& manager = Loaded();
    const std::string before = Stored();

    // The lookup also creates: an id without an entry gets a new one, locked because no catalogue
    // entry says otherwise.
    const auto entry = manager.GetCurrentPictureData(50);
    EXPECT_EQ(entry->ConfigID, 50);
    EXPECT_FALSE(entry->IsUnlock);
    EXPECT_EQ(manager.GameData()->PictureDatas.back(), entry);
    // A second request finds the entry made by the first, so repeated lookups do not pile up
    // duplicates.
    EXPECT_EQ(manager.GetCurrentPictureData(50), entry);
    EXPECT_EQ(Stored(), before);

    // Unlocking saves the whole document, and that is how the entry added by the lookup reaches
    // the store.
    manager.UnlockPicture(50);
    EXPECT_TRUE(entry->IsUnlock);
    EXPECT_NE(Stored().find(R"({"ConfigID":50,"IsComplete":false,"IsUnlock":true,"LayerDatas":[]})"),
              std::string::npos);
}

TEST_F(DataManagerTest, OpeningAWorkPutsACopyOfItsLayersIntoThePictureEntryWithoutSaving) {
    RegisterCatalogue({{3, false}});
    DataManager& manager = Loaded();
    manager.SaveMyWorkData(Painted(3, {{1, "123456", ColorType::Normal, OverlayType::Normal}}));
    const auto work = manager.GetMyWorkDatas()[0];
    // The work itself is not in this text, because SaveMyWorkData does not save.
    const std::string before = Stored();

    // The entry is found through the work's ConfigID, here 3, and is the same object that a plain
    // lookup returns.
    const auto entry = manager.OverrideCurrentPictureData(*work);
    EXPECT_EQ(entry, manager.GetCurrentPictureData(3));
    EXPECT_EQ(entry->LayerDatas, work->LayerDatas);
    entry->LayerDatas[0].Color = "FFFFFF";
    EXPECT_EQ(work->LayerDatas[0].Color, "123456") << "entry and work must not share paint";
    EXPECT_EQ(Stored(), before);

    // A work whose picture has no entry gets one rather than nothing.
    MyWorkData orphan;
    // No entry has the id 77 yet, so the call has to create one before it can copy the layers.
    orphan.ConfigID = 77;
    orphan.LayerDatas = {{4, "000000", ColorType::Normal, OverlayType::Normal}};
    EXPECT_EQ(manager.OverrideCurrentPictureData(orphan)->LayerDatas, orphan.LayerDatas);
}

TEST_F(DataManagerTest, CompletingTheTutorialSetsBothFlagsAndSaves) {
    DataManager& manager = Loaded();
    manager.CompleteTutorial();
    // Reads the flags back from the store and not from the manager, which proves that they were
    // saved. EXPECT is used inside the lambda because ASSERT works only in functions that return
    // void.
    const GameData stored = [&] {
        GameData read;
        std::string problem;
        EXPECT_TRUE(GameDataJson::Read(Stored(), read, problem)) << problem;
        return read;
    }();
    EXPECT_TRUE(stored.IsCompleteTutorial);
    // This flag is false after a first launch and turns true only here, so code that reads it has
    // to go by these values.
    EXPECT_TRUE(stored.IsFirstOpen);
}

TEST_F(DataManagerTest, UnreadableDocumentIsKeptUnderABackupKeyBeforeTheFirstSave) {
    RegisterCatalogue({{1, false}});
    // Valid JSON, but one id is a text. A single wrong type makes the whole document unreadable,
    // so the work listed beside it is not carried over and survives only in the backup.
    const std::string broken = R"({"PictureDatas":[{"ConfigID":"one"}],"MyWorkDatas":[{"ID":"precious"}]})";
    services.Store().SetString(DataManager::DATA_KEY, broken);

    DataManager& manager = Loaded();
    EXPECT_EQ(manager.UnreadableBackupKey(), "GAME_DATA_unreadable_1");
    EXPECT_EQ(services.Store().GetString("GAME_DATA_unreadable_1", ""), broken);
    // The new record starts empty and then goes through the usual merge, which adds picture 1.
    EXPECT_EQ(Ids(*manager.GameData()), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(manager.GetMyWorkDatas().empty());
    EXPECT_EQ(Stored(), GameDataJson::Write(*manager.GameData()));

    // The backup was written before the new document replaced the old one.
    const auto writes = services.GetJournal().Find("store", "SetString");
    // The first write is the test's own, so the backup is at index 1 and the new document at index
    // 2. In the other order, a crash between the two writes could lose the old document.
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes[1].Args[0], "GAME_DATA_unreadable_1");
    EXPECT_EQ(writes[2].Args[0], "GAME_DATA");

    bool logged = false;
    // Other errors may be logged too, so it is enough that one of them names the backup key.
    for (const auto& line : services.GetJournal().Find("log", "Error")) {
        logged = logged || line.Args[0].get<std::string>().find("GAME_DATA_unreadable_1") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the log must say where the unreadable document went";
}

TEST_F(DataManagerTest, EachUnreadableDocumentGetsItsOwnBackupAndANumberIsKeptAsANumber) {
    // With number 1 taken, the backup has to move on to the next free number and leave the older
    // one alone.
    services.Store().SetString("GAME_DATA_unreadable_1", "an older backup");
    services.Store().SetInt(DataManager::DATA_KEY, 12);
    DataManager& manager = Loaded();
    EXPECT_EQ(manager.UnreadableBackupKey(), "GAME_DATA_unreadable_2");
    // Read back with GetInt: the value keeps its kind and is not turned into the text "12".
    EXPECT_EQ(services.Store().GetInt("GAME_DATA_unreadable_2", 0), 12);
    EXPECT_EQ(services.Store().GetString("GAME_DATA_unreadable_1", ""), "an older backup");
}

TEST_F(DataManagerTest, EveryUnreadableStoredValueIsKeptAsItWasAndTheLogSaysWhatWasWrong) {
    // Stored as SQL literals in the real database, so kinds the store cannot hand out are there too.
    const std::string deep = "'{\"IsMusicOn\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"IsSoundOn\":true}'";
    // Each literal is pasted into an SQL statement as it stands, so texts bring their own quotes.
    // The value 5000000000 lies beyond 2147483647, the largest 32-bit integer.
    const struct {
        const char* name;
        std::string literal;
        const char* problem;
    } cases[] = {
        {"nested 50,000 deep", deep, "deeper than 64 levels"},
        {"someone else's object", R"('{"Saved":{"MyWorkDatas":[{"ID":"precious"}]}}')", "none of the saved game data's keys"},
        {"a blob", "X'7B7D00FF'", "neither a text nor a 32-bit integer"},
        {"a real", "2.5", "neither a text nor a 32-bit integer"},
        {"a null", "NULL", "neither a text nor a 32-bit integer"},
        {"an integer beyond 32 bits", "5000000000", "neither a text nor a 32-bit integer"},
        {"a small integer", "12", "the number 12, not a text"},
    };
    DataManager& manager = *DataManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and database for each case, so every backup gets the number 1 again.
        testing::TempFolder folder;
        const auto file = SqliteKeyValueStore::FileIn(folder.Path());
        // Installed before the raw insert, which needs the pairs table to exist already.
        services.Install(std::make_unique<SqliteKeyValueStore>(file));
        testing::SqliteFile raw(file);
        raw.Execute("INSERT INTO pairs (key, value) VALUES ('GAME_DATA', " + c.literal + ")");
        // Describes the value as the database holds it before the load, so the backup can be
        // compared with it afterwards without going through the store.
        const std::string original = raw.Describe("GAME_DATA");

        manager.LoadData();
        EXPECT_EQ(manager.UnreadableBackupKey(), "GAME_DATA_unreadable_1");
        EXPECT_EQ(raw.Describe("GAME_DATA_unreadable_1"), original);
        // No catalogue is registered here, so the new document is the default record with no
        // pictures in it.
        EXPECT_EQ(Stored(), GameDataJson::Write(GameData{})) << "the run starts from new data";
        const auto errors = services.GetJournal().Find("log", "Error");
        ASSERT_FALSE(errors.empty());
        // The journal keeps the errors of earlier cases, so the latest entry is the one that
        // belongs to this case.
        const std::string logged = errors.back().Args[0].get<std::string>();
        EXPECT_NE(logged.find(c.problem), std::string::npos) << logged;
        EXPECT_NE(logged.find("kept as it was under the key \"GAME_DATA_unreadable_1\""), std::string::npos) << logged;
    }
}

// A store that silently loses writes under one key prefix, as a full disk might.
class LosingStore final : public KeyValueStore {
public:
    // A prefix and not a full key, because the number at the end of a backup key can vary.
    explicit LosingStore(std::string lostPrefix) : _lostPrefix(std::move(lostPrefix)) {}
    int GetInt(const std::string& key, int defaultValue) override { return _kept.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override {
        // A find result of 0 means that the key starts with the prefix. Such a write is dropped
        // without a word, and the caller gets no sign of it.
        if (key.rfind(_lostPrefix, 0) != 0) _kept.SetInt(key, value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return _kept.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (key.rfind(_lostPrefix, 0) != 0) _kept.SetString(key, value);
    }
    bool HasKey(const std::string& key) override { return _kept.HasKey(key); }
    void DeleteKey(const std::string& key) override { _kept.DeleteKey(key); }
    void Flush() override {}
    std::vector<StoredPair> All() override { return _kept.All(); }
    Kind KindOf(const std::string& key) override { return _kept.KindOf(key); }
    bool CopyValue(const std::string& from, const std::string& to) override {
        // Reports success for a lost key without copying anything. A caller that relies on this
        // result alone would believe the backup exists, so it has to look for the copy itself.
        return to.rfind(_lostPrefix, 0) == 0 || _kept.CopyValue(from, to);
    }

private:
    std::string _lostPrefix;
    RecordingKeyValueStore _kept;
};

TEST_F(DataManagerTest, UnreadableDocumentThatCannotBeBackedUpIsNeverOverwritten) {
    // Installed before the document is written, since the document has to be in this store when
    // LoadData runs.
    services.Install(std::make_unique<LosingStore>(DataManager::kUnreadablePrefix));
    services.Store().SetString(DataManager::DATA_KEY, "{not json");
    DataManager& manager = Loaded();
    // Two ways to a save, one through a change and one direct. The store would accept a write
    // under DATA_KEY, so only the manager's own refusal keeps the old text in place.
    manager.CompleteTutorial();
    manager.Save();
    EXPECT_EQ(Stored(), "{not json");
    // An empty key tells the caller that no backup was made.
    EXPECT_TRUE(manager.UnreadableBackupKey().empty());
    ASSERT_NE(manager.GameData(), nullptr) << "the run still goes on with a fresh record";
}

TEST_F(DataManagerTest, BeforeLoadDataThereIsNoRecordAndNothingIsWritten) {
    services.Store().SetString(DataManager::DATA_KEY, R"({"IsFirstOpen":true})");
    // Takes the instance without loading, so the stored document has not been read yet.
    DataManager& manager = *DataManager::Instance();
    EXPECT_EQ(manager.GetGameObject()->GetName(), "[@DataManager]");
    EXPECT_EQ(manager.GameData(), nullptr);
    // Saving without a record has to do nothing, or an empty document would replace the player's
    // stored progress.
    manager.Save();
    manager.DeleteMyWork(MyWorkData{});
    // Even before loading, a lookup returns an entry with the requested id and not null, and this
    // leaves the store untouched as well.
    EXPECT_EQ(manager.GetCurrentPictureData(5)->ConfigID, 5);
    EXPECT_EQ(Stored(), R"({"IsFirstOpen":true})");
}

}  // namespace
}  // namespace hueleaf
