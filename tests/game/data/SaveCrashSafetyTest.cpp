#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// Save number n: its own content and a size from nothing to about 200 kilobytes, so kills land
// between saves, inside small ones and inside long ones.
GameData Document(int n) {
    GameData data;
    data.IsMusicOn = n % 2 == 0;
    auto work = std::make_shared<MyWorkData>();
    work->ID = "save-" + std::to_string(n);
    work->ConfigID = n;
    const int layers = (n * 7919) % 3000;
    for (int i = 0; i < layers; ++i) work->LayerDatas.push_back({i, "A1B2C3", ColorType::Gradient, OverlayType::Snow});
    data.MyWorkDatas.push_back(std::move(work));
    return data;
}

// The child: the game's own saving path (DataManager on the desktop store), saving documents
// first, first + 1, ... for ever, and writing each number to `done` once its Save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int first, int done) {
    Services services;
    services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(folder)));
    Engine engine;
    engine.Scenes().Register("Main", [](Scene&) {});
    engine.Scenes().OpenFirstScene("Main");
    DataManager& manager = *DataManager::Instance();
    manager.LoadData();
    for (int n = first;; ++n) {
        *manager.GameData() = Document(n);
        manager.Save();
        if (write(done, &n, sizeof n) != sizeof n) _exit(1);
    }
}

// The last number the child reported before it died; `fallback` when it reported none.
int LastReported(int pipe, int fallback) {
    int last = fallback, n = 0;
    while (read(pipe, &n, sizeof n) == sizeof n) last = n;
    return last;
}

TEST(SaveCrashSafetyTest, AfterAKillAtAnyMomentTheStoredDocumentIsOneThatWasWrittenWhole) {
    constexpr int kKills = 300;
    constexpr auto kTimeLimit = std::chrono::seconds(20);
    testing::TempFolder folder;
    Services services;  // the parent's reads log here
    std::mt19937 random(13);
    std::uniform_int_distribution<int> delayMs(0, 40);
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    // The store starts with document 0, so every state it can be in is one of the numbered ones.
    int stored = 0;  // the number of the document in the store
    SqliteKeyValueStore(SqliteKeyValueStore::FileIn(folder.Path()))
        .SetString(DataManager::DATA_KEY, GameDataJson::Write(Document(stored)));
    int kills = 0, completedSaves = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            SaveForever(folder.Path(), stored + 1, pipes[1]);
        }
        close(pipes[1]);
        // Every other kill comes once the child is saving in its loop; the rest at any moment of
        // its life, start-up (and the save of its load) included.
        int reported = stored;
        if (kills % 2 == 1 && read(pipes[0], &reported, sizeof reported) != sizeof reported) reported = stored;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;
        reported = LastReported(pipes[0], reported);
        close(pipes[0]);
        completedSaves += reported - stored;

        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(folder.Path()));
        ASSERT_TRUE(store.HasKey(DataManager::DATA_KEY)) << "kill " << kills << ": the stored document was lost";
        const std::string text = store.GetString(DataManager::DATA_KEY, "");
        GameData read;
        std::string problem;
        ASSERT_TRUE(GameDataJson::Read(text, read, problem)) << "kill " << kills << ": " << problem;
        ASSERT_EQ(read.MyWorkDatas.size(), 1u) << "kill " << kills;
        const int found = read.MyWorkDatas[0]->ConfigID;
        // The last save reported complete, or the one after it if that had committed when the
        // kill came (before it could be reported); never an older one, never a mixture.
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "kill " << kills << ": document " << found << " after save " << reported << " was reported";
        ASSERT_EQ(text, GameDataJson::Write(Document(found))) << "kill " << kills;
        stored = found;
    }
    EXPECT_GE(kills, 20) << "too few kills in the time allowed";
    RecordProperty("kills", kills);
    RecordProperty("completedSaves", completedSaves);
    EXPECT_GT(completedSaves, 0) << "the child never finished a save: the kills tested nothing";
}

}  // namespace
}  // namespace hueleaf
