/*
 * Runs the audio player with a working silent device and with none, and checks its settings and
 * its log. Each test picks the driver through the environment first and then builds a player on a
 * folder without sounds. What the player could not do is read back from the journal in the
 * services object, where the number of matching lines shows that a repeated problem is logged
 * once.
 */
#include "platform/sdl/SdlAudioPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// Runs the player on SDL's silent "dummy" device, or on a driver that does not exist.
class SdlAudioPlayerTest : public ::testing::Test {
protected:
    // Call this before building a player, since SDL looks at the variable when its audio starts
    // up.
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    std::size_t LogLines(const std::string& level, const std::string& containing) {
        std::size_t count = 0;
        for (const JournalEntry& entry : services.GetJournal().Find("log", level))
            count += entry.Args.dump().find(containing) != std::string::npos;
        return count;
    }
    // Players are not handed this object, yet their log lines are looked up in its journal; as a
    // fixture member it exists before them and outlives them.
    Services services;
    std::filesystem::path emptyFolder = std::filesystem::path(::testing::TempDir()) / "no-sounds-here";
};

TEST_F(SdlAudioPlayerTest, SettingsReadBackAsSetWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        UseDriver(driver);
        SdlAudioPlayer player(emptyFolder);
        EXPECT_FALSE(player.IsSoundMuted()) << driver;
        EXPECT_FALSE(player.IsMusicMuted()) << driver;
        EXPECT_FLOAT_EQ(player.SoundVolume(), 1.0f) << driver;
        player.SetSoundMuted(true);
        player.SetMusicMuted(true);
        EXPECT_TRUE(player.IsSoundMuted()) << driver;
        EXPECT_TRUE(player.IsMusicMuted()) << driver;
        const struct {
            float set, read;
        } volumes[] = {{0.3f, 0.3f}, {1.7f, 1.0f}, {-2.0f, 0.0f}};
        // Volumes are held to 0..1: 1.7 reads back as 1.0 and -2.0 as 0.0. Sound is muted at this
        // point, so muting must not change the volume that is read.
        for (const auto& v : volumes) {
            player.SetSoundVolume(v.set);
            EXPECT_FLOAT_EQ(player.SoundVolume(), v.read) << driver << " " << v.set;
        }
    }
}

TEST_F(SdlAudioPlayerTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    UseDriver("no-such-driver");
    SdlAudioPlayer player(emptyFolder);
    EXPECT_FALSE(player.HasDevice());
    player.PlaySound(Sounds::Click);
    player.PlayMusic(Music::BGM);
    // Two play requests follow the failed start, and still there is a single warning.
    EXPECT_EQ(LogLines("Warning", "No audio device"), 1u);
    EXPECT_EQ(LogLines("Error", "Click"), 0u);  // nothing is even looked for
}

TEST_F(SdlAudioPlayerTest, AMissingSoundFileIsReportedOnceByName) {
    UseDriver("dummy");
    SdlAudioPlayer player(emptyFolder);
    ASSERT_TRUE(player.HasDevice()) << "SDL's dummy audio driver is part of every SDL build";
    player.PlaySound(Sounds::ChangeColor);
    // The second request for the same missing file must not add a second error.
    player.PlaySound(Sounds::ChangeColor);
    player.PlayMusic(Music::BGM);
    EXPECT_EQ(LogLines("Error", "ChangeColor"), 1u);
    EXPECT_EQ(LogLines("Error", "BGM"), 1u);
    EXPECT_EQ(player.FileFor("ChangeColor"), emptyFolder / "ChangeColor.wav");
}

TEST_F(SdlAudioPlayerTest, NamesThatLeaveTheSoundFolderAreRefused) {
    UseDriver("dummy");
    SdlAudioPlayer player(emptyFolder);
    ASSERT_TRUE(player.HasDevice());
    // The name would climb out of the sound folder, so it is refused as a name rather than
    // reported as a missing file.
    player.PlaySoundAsset("../../etc/passwd");
    EXPECT_EQ(LogLines("Error", "not a sound name"), 1u);
}

}  // namespace
}  // namespace hueleaf
