// The saved-data store and the analytics queue on a disk that fills up, turns read-only or loses
// the folder under them: nothing stored is lost, and a failed write says so (WritesFailing) until
// a write succeeds again. A file that is only a copy kept elsewhere later (the browser's) fails
// the same way while that copy fails.
#include <gtest/gtest.h>

#include "platform/services/Services.h"
#include "platform/system/EventQueue.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/ScratchDisk.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::ScratchDisk;

constexpr std::size_t kDiskBytes = 2 * 1024 * 1024;

std::string Document(char fill, std::size_t bytes) { return "{\"x\":\"" + std::string(bytes, fill) + "\"}"; }

class StoreOnTroubledDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here (root only)";
    }
    // A store made, given GAME_DATA, and closed cleanly, as a game that ended.
    void StoreEarlierRun() { SqliteKeyValueStore(file).SetString("GAME_DATA", earlier); }

    Services services;  // the stores log here
    ScratchDisk disk{kDiskBytes};
    std::filesystem::path file = SqliteKeyValueStore::FileIn(disk.Path() / "data");
    const std::string earlier = Document('a', 50'000);
};

TEST_F(StoreOnTroubledDiskTest, AFullDiskDuringPlayFailsTheSaveVisiblyAndKeepsTheOldValue) {
    SqliteKeyValueStore store(file);
    store.SetString("GAME_DATA", earlier);
    ASSERT_FALSE(store.WritesFailing());
    disk.Fill();
    const std::string later = Document('b', 400'000);
    store.SetString("GAME_DATA", later);
    EXPECT_TRUE(store.WritesFailing()) << "a save that did not reach the disk";
    EXPECT_EQ(store.GetString("GAME_DATA", ""), earlier);
    disk.Free();
    store.SetString("GAME_DATA", later);
    EXPECT_FALSE(store.WritesFailing()) << "the next save that succeeds ends the failure";
    EXPECT_EQ(SqliteKeyValueStore(file).GetString("GAME_DATA", ""), later);
}

// Full or read-only at start: what the file holds is read and shown; writes fail visibly and the
// file is left as it was.
TEST_F(StoreOnTroubledDiskTest, AtStartAFullOrReadOnlyDiskStillShowsTheSavedProgress) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        StoreEarlierRun();
        if (readOnly)
            ASSERT_TRUE(disk.SetReadOnly(true));
        else
            disk.Fill();
        {
            SqliteKeyValueStore store(file);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_TRUE(store.WritesFailing());
            EXPECT_EQ(store.GetString("GAME_DATA", ""), earlier) << "the saved progress is shown";
            store.SetString("GAME_DATA", Document('c', 10));
            EXPECT_EQ(store.GetString("GAME_DATA", ""), Document('c', 10)) << "the run goes on in memory";
        }
        if (readOnly)
            ASSERT_TRUE(disk.SetReadOnly(false));
        else
            disk.Free();
        EXPECT_EQ(SqliteKeyValueStore(file).GetString("GAME_DATA", ""), earlier) << "the file is untouched";
        EXPECT_TRUE(SqliteKeyValueStore(file).MovedAside().empty());
    }
}

// A game killed while recording events leaves its write-ahead log; at the next start the disk is
// full, so SQLite cannot make the log's shared memory and answers "disk I/O error". The queue is
// not "unreadable": it stays where it is, with its events and install id, for a later start.
TEST_F(StoreOnTroubledDiskTest, TheAnalyticsQueueOnAFullDiskIsKeptWithItsEventsAndInstallId) {
    const std::filesystem::path live = EventQueue::FileIn(disk.Path() / "live");
    const std::filesystem::path killed = EventQueue::FileIn(disk.Path() / "killed");
    std::string installId;
    {
        EventQueue queue(live);
        for (int i = 0; i < 5; ++i) queue.Append("picture_select", {{"n", i}});
        installId = queue.InstallId();
        // What a kill leaves: the file and its log as they are at this moment.
        std::filesystem::create_directories(killed.parent_path());
        for (const char* suffix : {"", "-wal"})
            std::filesystem::copy_file(live.string() + suffix, killed.string() + suffix);
    }
    disk.Fill();
    { const EventQueue onFullDisk(killed); }
    disk.Free();
    for (const auto& entry : std::filesystem::directory_iterator(killed.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    EventQueue queue(killed);
    EXPECT_EQ(queue.Waiting(), 5u);
    EXPECT_EQ(queue.InstallId(), installId);
}

// The folder deleted under a running game: the next write makes the file again with everything
// the store held, not only the key written.
TEST(StoreInRemovedFolderTest, TheNextWriteMakesTheFileAgainWithEveryValue) {
    Services services;
    testing::TempFolder folder;
    const std::filesystem::path data = folder / "data";
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(data));
    store.SetString("GAME_DATA", "{\"IsMusicOn\":false}");
    store.SetInt("AnalyticsOn", 0);
    std::filesystem::remove_all(data);
    store.SetString("window", "placed");
    EXPECT_FALSE(store.WritesFailing());
    ASSERT_TRUE(std::filesystem::exists(SqliteKeyValueStore::FileIn(data)));
    SqliteKeyValueStore reopened(SqliteKeyValueStore::FileIn(data));
    EXPECT_EQ(reopened.GetString("GAME_DATA", ""), "{\"IsMusicOn\":false}");
    EXPECT_EQ(reopened.GetInt("AnalyticsOn", 1), 0);
    EXPECT_EQ(reopened.GetString("window", ""), "placed");
}

// The browser's file lives in memory and is copied to IndexedDB after the frame: a copy that fails
// counts as a failing write, whatever the file itself took, until a copy succeeds.
bool copyFails = false;
bool CopyFails() { return copyFails; }

TEST(StoreCopiedElsewhereTest, AFailedCopyFailsTheWritesUntilACopySucceeds) {
    Services services;
    testing::TempFolder folder;
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(folder / "data"), &CopyFails);
    copyFails = false;
    store.SetString("GAME_DATA", "{}");
    EXPECT_FALSE(store.WritesFailing());
    copyFails = true;
    EXPECT_TRUE(store.WritesFailing()) << "the copy of a committed write failed";
    store.SetString("GAME_DATA", "{\"IsMusicOn\":false}");
    EXPECT_TRUE(store.WritesFailing()) << "a write that commits does not hide the failing copy";
    copyFails = false;
    EXPECT_FALSE(store.WritesFailing()) << "the copy that succeeds ends the failure";
    EXPECT_EQ(store.GetString("GAME_DATA", ""), "{\"IsMusicOn\":false}");
}

}  // namespace
}  // namespace hueleaf
