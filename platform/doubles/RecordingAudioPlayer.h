#pragma once
#include "platform/AudioPlayer.h"

namespace hueleaf {

// Silent audio for tests and headless runs: plays nothing (the journal records the calls) and
// keeps the mute flags and volume so they read back as set.
class RecordingAudioPlayer final : public AudioPlayer {
public:
    void PlaySound(Sounds) override {}
    void PlaySoundAsset(const std::string&) override {}
    void PlayMusic(Music) override {}
    [[nodiscard]] bool IsSoundMuted() const override { return _soundMuted; }
    void SetSoundMuted(bool muted) override { _soundMuted = muted; }
    [[nodiscard]] bool IsMusicMuted() const override { return _musicMuted; }
    void SetMusicMuted(bool muted) override { _musicMuted = muted; }
    [[nodiscard]] float SoundVolume() const override { return _volume; }
    void SetSoundVolume(float volume) override { _volume = volume; }

private:
    bool _soundMuted = false;
    bool _musicMuted = false;
    float _volume = 1.0f;
};

}  // namespace hueleaf
