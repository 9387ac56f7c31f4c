/*
 * Checks a key-value store kept in one SQLite file: what it stores, what it hands out and what it
 * does with a file it cannot use. Each test gets a fresh folder from the fixture, builds a store
 * on `file` and checks the store's own answers, often against what a separate connection sees in
 * `pairs`. Tests about reopening or damage keep the first store in an inner block, so it is closed
 * before the file is changed or opened again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/system/SqliteFile.h"

namespace hueleaf {
namespace {

using testing::TempFolder;

// Reads a value the way another program would: its own connection, no help from the store.
std::string ReadWithSecondConnection(const std::filesystem::path& file, const std::string& key) {
    // With no row for the key the value stays "<absent>". SQLite converts numbers for
    // sqlite3_column_text, so a stored integer 1 comes back as "1".
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM pairs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "<absent>";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return value;
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    Services services;  // collects the store's log lines
    TempFolder folder;
    // Must stay below `folder`: members are initialised in order of declaration, and this path is
    // built from that folder.
    std::filesystem::path file = SqliteKeyValueStore::FileIn(folder.Path());
};

TEST_F(SqliteKeyValueStoreTest, ValuesKeepTheirKindAndASetReplacesTheOtherKind) {
    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("count", -42);
    // The explicit length of 5 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "a".
    store.SetString("name", std::string("a\0b\xC3\xA9", 5));
    EXPECT_EQ(store.GetInt("count", 0), -42);
    // Reading a value as the other kind gives the fallback, not a conversion: -42 does not come
    // back as "-42".
    EXPECT_EQ(store.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(store.GetString("name", ""), std::string("a\0b\xC3\xA9", 5));
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetInt("missing", 5), 5);

    store.SetString("count", "now a text");
    EXPECT_EQ(store.GetInt("count", 0), 0);
    EXPECT_EQ(store.GetString("count", ""), "now a text");

    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("count"));
}

TEST_F(SqliteKeyValueStoreTest, EveryKindOfValueIsNamedAndCopiedAsItIsStored) {
    // Values as a hand edit or another program may leave them; only integers of 32 bits and texts
    // can be handed out, but nothing may be lost when one is copied aside.
    const struct {
        const char* literal;
        KeyValueStore::Kind kind;
    } cases[] = {
        {"'{\"a\":1}'", KeyValueStore::Kind::Text},
        {"-7", KeyValueStore::Kind::Integer},
        {"5000000000", KeyValueStore::Kind::Other},
        {"2.5", KeyValueStore::Kind::Other},
        {"X'7B7D00FF'", KeyValueStore::Kind::Other},
        {"NULL", KeyValueStore::Kind::Other},
    };
    // The store comes first because SqliteFile opens without SQLITE_OPEN_CREATE and inserts into
    // `pairs`, so the file and the table must already exist.
    SqliteKeyValueStore store(file);
    testing::SqliteFile raw(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        raw.Execute(std::string("INSERT OR REPLACE INTO pairs (key, value) VALUES ('original', ") + c.literal + ")");
        // The target starts as a text each round, so a copy that did nothing, or that turned the
        // value into a text, would show up in the comparisons below.
        store.SetString("copy", "an older value");
        EXPECT_EQ(store.KindOf("original"), c.kind);
        EXPECT_TRUE(store.CopyValue("original", "copy"));
        // Type and literal are both compared, so the real 2.5 is told from the text '2.5', and a
        // blob is compared with all its bytes.
        EXPECT_EQ(raw.Describe("copy"), raw.Describe("original"));
        EXPECT_EQ(store.KindOf("copy"), c.kind);
    }
    EXPECT_EQ(store.KindOf("absent"), KeyValueStore::Kind::Absent);
    // The last round left NULL in `copy`, so the check after this one also shows that HasKey goes
    // by the row and not by its value.
    EXPECT_FALSE(store.CopyValue("absent", "copy"));
    EXPECT_TRUE(store.HasKey("copy")) << "copying nothing leaves the target alone";
}

TEST_F(SqliteKeyValueStoreTest, ReadTextHandsOutTextsWithRoomAfterThemAndNothingElse) {
    const std::string large(3 << 20, 'x');  // spread over many database pages
    const struct {
        const char* literal;
        std::string text;  // empty: not a text
    } cases[] = {
        {"'{\"a\":1}'", "{\"a\":1}"}, {"''", ""}, {"-7", ""}, {"2.5", ""}, {"X'7B7D'", ""}, {"NULL", ""},
    };
    SqliteKeyValueStore store(file);
    testing::SqliteFile raw(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        raw.Execute(std::string("INSERT OR REPLACE INTO pairs (key, value) VALUES ('k', ") + c.literal + ")");
        std::string into = "kept";
        // Told from the SQL literal, because `text` is empty both for '' and for values that are
        // no text. X'7B7D' starts with X, so it counts as no text.
        const bool isText = std::string(c.literal).front() == '\'';
        EXPECT_EQ(store.ReadText("k", into, 64), isText);
        EXPECT_EQ(into, isText ? c.text : "kept");
        if (isText) {
            // The third argument is spare room beyond the text: {"a":1} has 7 bytes, so with 64
            // asked for the capacity must be at least 71.
            EXPECT_GE(into.capacity(), into.size() + 64);
        }
    }
    store.SetString("large", large);
    std::string into;
    ASSERT_TRUE(store.ReadText("large", into, 100));
    EXPECT_EQ(into, large);
    EXPECT_GE(into.capacity(), large.size() + 100);
    EXPECT_FALSE(store.ReadText("absent", into, 100));
}

TEST_F(SqliteKeyValueStoreTest, EveryWriteIsCommittedWhenTheCallReturns) {
    SqliteKeyValueStore store(file);
    store.SetString("GAME_DATA", "{\"a\":1}");
    // No flush, no close: another connection already sees the value.
    EXPECT_EQ(ReadWithSecondConnection(file, "GAME_DATA"), "{\"a\":1}");
    store.SetString("GAME_DATA", "{\"a\":2}");
    EXPECT_EQ(ReadWithSecondConnection(file, "GAME_DATA"), "{\"a\":2}");
    store.DeleteKey("GAME_DATA");
    EXPECT_EQ(ReadWithSecondConnection(file, "GAME_DATA"), "<absent>");
}

// A long document is committed to the log only; the log is folded into the file beside the game,
// not inside the commit, and the value stays readable throughout and after reopening.
TEST_F(SqliteKeyValueStoreTest, ALongLogIsFoldedIntoTheFileBesideTheCommit) {
    const std::string longText(8 << 20, 'x');
    {
        SqliteKeyValueStore store(file);
        const auto fileSize = std::filesystem::file_size(file);
        store.SetString("GAME_DATA", longText);
        // The commit put it in the log; the file itself grows once the fold has run.
        for (int waited = 0; waited < 500 && store.LogFolds() == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The fold is not part of SetString, so the loop above polls for it, up to 500 times 10
        // ms, about five seconds. Without a fold the size check below would mean nothing, hence
        // ASSERT.
        ASSERT_GE(store.LogFolds(), 1);
        EXPECT_GT(std::filesystem::file_size(file), fileSize + longText.size() / 2);
        EXPECT_EQ(ReadWithSecondConnection(file, "GAME_DATA").size(), longText.size());
        store.SetString("SHORT", "1");
    }
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("GAME_DATA", ""), longText);
    EXPECT_EQ(reopened.GetString("SHORT", ""), "1");
}

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveReopeningAndAreListedInKeyOrder) {
    {
        SqliteKeyValueStore store(file);
        // Written as b, a, c, so that insertion order cannot pass for key order.
        store.SetString("b", "text");
        store.SetInt("a", 1);
        store.SetInt("c", 2147483647);
    }
    SqliteKeyValueStore reopened(file);
    const std::vector<StoredPair> pairs = reopened.All();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].Key, "a");
    // std::get throws when the pair holds the other kind, so these lines check the kind as well as
    // the value.
    EXPECT_EQ(std::get<int>(pairs[0].Value), 1);
    EXPECT_EQ(std::get<std::string>(pairs[1].Value), "text");
    EXPECT_EQ(std::get<int>(pairs[2].Value), 2147483647);
    EXPECT_TRUE(reopened.MovedAside().empty());
}

TEST_F(SqliteKeyValueStoreTest, UnreadableFileIsMovedAsideWholeAndAFreshStoreIsMade) {
    const std::string garbage = "this is not a database, but somebody's bytes worth keeping\n";
    std::ofstream(file) << garbage;

    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    ASSERT_FALSE(store.MovedAside().empty());
    EXPECT_EQ(store.MovedAside().parent_path(), folder.Path());
    std::ifstream moved(store.MovedAside());
    std::string kept((std::istreambuf_iterator<char>(moved)), {});
    EXPECT_EQ(kept, garbage);

    store.SetInt("fresh", 1);
    EXPECT_EQ(ReadWithSecondConnection(file, "fresh"), "1");
    const auto errors = services.GetJournal().Find("log", "Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Args[0].get<std::string>().find(store.MovedAside().string()), std::string::npos)
        << "the log line must say where the old file went";
}

TEST_F(SqliteKeyValueStoreTest, DamagedDatabaseIsMovedAsideAndEarlierCopiesAreNotOverwritten) {
    {
        SqliteKeyValueStore store(file);
        // 200 values of 500 bytes are 100,000 bytes, more than 20 pages of 4096 (81,920), so the
        // places overwritten below lie within stored data.
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(500, 'v'));
        store.Flush();
    }
    // Scribble over the page headers after the first page, as a torn disk write might.
    {
        // std::ios::in matters: opening for output alone would empty the file.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Starts at 1 to spare the first page, which holds SQLite's file header: the file still
        // looks like a database and the damage lies deeper.
        for (int page = 1; page < 20; ++page) {
            bytes.seekp(page * 4096);
            bytes << std::string(64, '\xAB');
        }
    }
    std::filesystem::path firstAside;
    {
        SqliteKeyValueStore store(file);
        firstAside = store.MovedAside();
        ASSERT_FALSE(firstAside.empty());
    }
    // Replaces the fresh file the last store made, so the second move happens in a folder that
    // already holds the first copy.
    std::ofstream(file) << "broken again";
    SqliteKeyValueStore store(file);
    ASSERT_FALSE(store.MovedAside().empty());
    EXPECT_NE(store.MovedAside(), firstAside);
    EXPECT_TRUE(std::filesystem::exists(firstAside));
}

TEST_F(SqliteKeyValueStoreTest, PlaceThatCannotBeOpenedIsLeftAloneAndTheRunKeepsValuesInMemory) {
    // Not a damaged database but something that is no file at all: moving it would be wrong.
    std::filesystem::create_directories(file / "inside");

    // `file` is itself a directory now, since create_directories made it as the parent of
    // "inside", so SQLite cannot open it.
    SqliteKeyValueStore store(file);
    store.SetString("GAME_DATA", "this run only");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAside().empty());
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_EQ(store.GetString("GAME_DATA", ""), "this run only");
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 1u);
}

}  // namespace
}  // namespace hueleaf
