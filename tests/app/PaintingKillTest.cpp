// The game program killed (SIGKILL) at random moments while the player paints, the picture never
// left: the next start stores every stroke made more than a second before the kill, as back would
// have, and says so. (SaveCrashSafetyTest kills the saving itself.)
#include <gtest/gtest.h>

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
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/app/DrivenGame.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using Clock = std::chrono::steady_clock;
using testing::DrivenGame;

// The first starter picture (ID 1) has layers 0 to 47; the red shade paints them "DE221B".
constexpr int kLastLayer = 47;
constexpr const char* kRed = "DE221B";
constexpr const char* kOpenPicture =
    "advance 7\nframes 1\ntap FirstOpenView/StarterCell[0]\nadvance 1.2\n"
    "tap GameplayController/ShadeRow/VariantColorButton[4]\necho ready\n";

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
                // A headless game's time is the frames it runs: a quarter of a second of it after
                // each stroke, so a stroke answered more than a second before the kill has had the
                // half second of game time its record may wait, unless answers took that long.
                game.Send("tap-layer " + std::to_string(painted + 1) + "\nadvance 0.25\necho " +
                          std::to_string(painted + 1) + "\n");
                ASSERT_EQ(game.Answer(std::chrono::seconds(20)), std::to_string(painted + 1)) << "kill " << kills;
                strokeDone[++painted] = Clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
            }
            game.Send("tap-layer " + std::to_string(std::min(painted + 1, kLastLayer)) + "\nadvance 0.25\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(lateMs(random)));
            killAt = Clock::now();
            game.Kill();
        }
        // The next start: what back would have stored is stored, the record is gone, and the
        // lobby says so.
        {
            DrivenGame next(data);
            next.Send("advance 7.6\nexpect /objects/[MessageView/Toast/Label]/components/Text/text "
                      "\"Your colouring was restored\"\necho started\n");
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
