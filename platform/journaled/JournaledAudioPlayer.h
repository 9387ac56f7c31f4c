#pragma once
#include <memory>

#include "platform/AudioPlayer.h"
#include "platform/Journal.h"

namespace hueleaf {

// Journals each sound, music start and mute/volume change, then lets the real player act.
class JournaledAudioPlayer final : public AudioPlayer {
public:
    JournaledAudioPlayer(std::unique_ptr<AudioPlayer> inner, Journal& journal);

    void PlaySound(Sounds sound) override;
    void PlaySoundAsset(const std::string& assetName) override;
    void PlayMusic(Music music) override;
    [[nodiscard]] bool IsSoundMuted() const override;
    void SetSoundMuted(bool muted) override;
    [[nodiscard]] bool IsMusicMuted() const override;
    void SetMusicMuted(bool muted) override;
    [[nodiscard]] float SoundVolume() const override;
    void SetSoundVolume(float volume) override;

private:
    std::unique_ptr<AudioPlayer> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
