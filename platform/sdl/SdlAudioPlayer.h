#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace hueleaf {

// Sound through SDL2_mixer: the effects and the looping background track, made by the game's
// sound generator at build time, read from the asset folder's sounds/ ("Click" is sounds/Click.wav).
// Without an audio device the game runs silent, says so once in the log, and still keeps the
// mute flags and volume so the settings screen reads back what was set.
class SdlAudioPlayer final : public AudioPlayer {
public:
    // The music plays a little under the effects, so taps stay easy to hear.
    static constexpr float kMusicVolume = 0.55f;

    // Opens the audio device; `soundFolder` empty: the asset folder's sounds/.
    explicit SdlAudioPlayer(std::filesystem::path soundFolder = {});
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void PlaySound(Sounds sound) override;
    void PlaySoundAsset(const std::string& assetName) override;
    void PlayMusic(Music music) override;
    [[nodiscard]] bool IsSoundMuted() const override { return _soundMuted; }
    void SetSoundMuted(bool muted) override;
    [[nodiscard]] bool IsMusicMuted() const override { return _musicMuted; }
    void SetMusicMuted(bool muted) override;
    [[nodiscard]] float SoundVolume() const override { return _volume; }
    void SetSoundVolume(float volume) override;

    // Whether an audio device is open (false: every call is silent).
    [[nodiscard]] bool HasDevice() const { return _open; }
    // The file a sound or track name is read from.
    [[nodiscard]] std::filesystem::path FileFor(const std::string& name) const;

private:
    [[nodiscard]] Mix_Chunk* Chunk(const std::string& name);
    void ReportMissing(const std::string& name, const std::string& reason);
    void ApplyMusicVolume() const;

    std::filesystem::path _folder;
    bool _open = false;
    bool _soundMuted = false;
    bool _musicMuted = false;
    float _volume = 1.0f;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::set<std::string> _missing;
    Mix_Music* _music = nullptr;
    std::optional<Music> _playing;
};

}  // namespace hueleaf
