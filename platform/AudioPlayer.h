#pragma once
#include <string>

#include "platform/Sounds.h"

namespace hueleaf {

// Sound effects and music. Mute flags and volume are state of the player: the settings screen
// reads them back, so an implementation must return what was last set. Starts unmuted at volume 1.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void PlaySound(Sounds sound) = 0;
    // A sound asset by name (an authored clip, e.g. the rate dialog's chime).
    virtual void PlaySoundAsset(const std::string& assetName) = 0;
    // Starts the track looping; playing the track already playing restarts nothing.
    virtual void PlayMusic(Music music) = 0;

    [[nodiscard]] virtual bool IsSoundMuted() const = 0;
    virtual void SetSoundMuted(bool muted) = 0;
    [[nodiscard]] virtual bool IsMusicMuted() const = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    // Sound-effects volume from 0 to 1.
    [[nodiscard]] virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace hueleaf
