// The game program killed (SIGKILL) at random moments while the player paints, the picture never
// left: the next start stores every stroke made more than a second before the kill, as back would
// have, and says so. (SaveCrashSafetyTest kills the saving itself.)
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "game/data/PictureRecovery.h"
#include "platform/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"

extern char** environ;

namespace hueleaf {
namespace {

using Clock = std::chrono::steady_clock;

// The first starter picture (ID 1) has layers 0 to 47; the red shade paints them "DE221B".
constexpr int kLastLayer = 47;
constexpr const char* kRed = "DE221B";
constexpr const char* kOpenPicture =
    "advance 7\nframes 1\ntap FirstOpenView/StarterCell[0]\nadvance 1.2\n"
    "tap GameplayController/ShadeRow/VariantColorButton[4]\necho ready\n";

// A headless game reading its script from a pipe and answering `echo` lines on another.
class DrivenGame {
public:
    explicit DrivenGame(const std::filesystem::path& data) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        const std::vector<std::string> arguments{HUELEAF_GAME_BINARY, "--headless", "--seed", "1", "--data-dir",
                                                 data.string(),       "--script",   "-"};
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (const int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        _in = in[1];
        _out = out[0];
    }
    ~DrivenGame() {
        Kill();
        close(_in);
        close(_out);
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    void Send(const std::string& lines) {
        if (write(_in, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) ADD_FAILURE() << "write";
    }
    // The next answer line; empty when none comes within `timeout`.
    std::string Answer(std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (_buffer.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{_out, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[256];
            const ssize_t got = read(_out, chunk, sizeof chunk);
            if (got <= 0) return {};
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
        const std::size_t end = _buffer.find('\n');
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
    }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = 0;
    }

private:
    pid_t _pid = 0;
    int _in = -1;
    int _out = -1;
    std::string _buffer;
};

// The layers of picture 1 in the saved document with their colours, by layer ID.
std::map<int, std::string> StoredLayers(const std::filesystem::path& data) {
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(data));
    GameData document;
    std::string problem;
    EXPECT_TRUE(GameDataJson::Read(store.GetString(DataManager::DATA_KEY, ""), document, problem)) << problem;
    std::map<int, std::string> layers;
    for (const auto& picture : document.PictureDatas)
        if (picture && picture->ConfigID == 1)
            for (const LayerData& layer : picture->LayerDatas) layers[layer.ID] = layer.Color;
    return layers;
}

TEST(PaintingKillTest, TheNextStartStoresEveryStrokeMadeMoreThanASecondBeforeAKill) {
    constexpr int kKills = 12;
    constexpr auto kTimeLimit = std::chrono::seconds(150);
    std::mt19937 random(26);
    std::uniform_int_distribution<int> killAfterMs(300, 2600), pauseMs(20, 80), lateMs(0, 15);
    Services services;  // the reads of the parent log here
    const auto deadline = Clock::now() + kTimeLimit;
    int kills = 0, strokesChecked = 0;
    for (; kills < kKills && Clock::now() < deadline; ++kills) {
        testing::TempFolder folder;
        const std::filesystem::path data = folder / "data";
        Clock::time_point killAt;
        std::vector<Clock::time_point> strokeDone(kLastLayer + 1);
        int painted = 0;
        {
            DrivenGame game(data);
            game.Send(kOpenPicture);
            ASSERT_EQ(game.Answer(std::chrono::seconds(60)), "ready") << "kill " << kills;
            killAt = Clock::now() + std::chrono::milliseconds(killAfterMs(random));
            // Strokes one by one, each answered once painted, until the kill; the kill lands at a
            // random moment after the last stroke was sent, so in the middle of one as often as not.
            while (painted < kLastLayer && Clock::now() < killAt) {
                game.Send("tap-layer " + std::to_string(painted + 1) + "\nframes 2\necho " + std::to_string(painted + 1) + "\n");
                ASSERT_EQ(game.Answer(std::chrono::seconds(20)), std::to_string(painted + 1)) << "kill " << kills;
                strokeDone[++painted] = Clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
            }
            game.Send("tap-layer " + std::to_string(std::min(painted + 1, kLastLayer)) + "\nframes 2\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(lateMs(random)));
            killAt = Clock::now();
            game.Kill();
        }
        // The next start: what back would have stored is stored, the record is gone, and the
        // lobby says so.
        {
            DrivenGame next(data);
            next.Send("advance 8\nframes 2\necho started\n");
            ASSERT_EQ(next.Answer(std::chrono::seconds(60)), "started") << "kill " << kills;
        }
        const std::map<int, std::string> stored = StoredLayers(data);
        for (int layer = 1; layer <= painted; ++layer) {
            if (killAt - strokeDone[layer] <= std::chrono::seconds(1)) continue;
            ++strokesChecked;
            const auto found = stored.find(layer);
            ASSERT_TRUE(found != stored.end() && found->second == kRed)
                << "kill " << kills << ": layer " << layer << " painted "
                << std::chrono::duration_cast<std::chrono::milliseconds>(killAt - strokeDone[layer]).count()
                << " ms before the kill is not stored";
        }
        for (const auto& [layer, colour] : stored) {
            if (layer == 0 || layer > painted + 1) {
                EXPECT_EQ(colour, "FFFFFF") << "layer " << layer << " was never painted";
            }
        }
        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(data));
        EXPECT_FALSE(store.HasKey(PictureRecovery::kKey)) << "kill " << kills << ": the record outlived its restore";
    }
    EXPECT_GE(kills, 6) << "too few kills in the time allowed";
    EXPECT_GT(strokesChecked, 0) << "no stroke was old enough at a kill: the kills tested nothing";
    RecordProperty("kills", kills);
    RecordProperty("strokesChecked", strokesChecked);
}

}  // namespace
}  // namespace hueleaf
