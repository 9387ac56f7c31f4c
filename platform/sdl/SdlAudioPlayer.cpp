/*
 * Plays effects and one music track through SDL_mixer. Effects are loaded on first use by Chunk
 * and kept until the destructor frees them, while a change of music frees the old track before
 * loading the new one. Names that cannot be played are remembered in _missing, so each is logged
 * once. Everything that touches the mixer depends on _open, which is set only after the device has
 * opened.
 */
#include "platform/sdl/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteStore.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;  // about 23 ms: a tap's click follows the finger closely
constexpr int kChannels = 16;

// The mixer counts volume up to 128, so the music's 0.55 becomes 70.4, rounded to 70.
int MixerVolume(float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioPlayer::SdlAudioPlayer(std::filesystem::path soundFolder)
    : _folder(soundFolder.empty() ? SpriteStore::DefaultAssetDir() / "sounds" : std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device: the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        Log::Warning(std::string("No audio device: the game runs silent (") + Mix_GetError() + ")");
        // Undoes the SDL_InitSubSystem above: the destructor returns early while _open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    _open = true;
    ApplyMusicVolume();
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (!_open) return;
    // Chunks and music are freed while the mixer is still open, as SDL_mixer requires, with
    // playback stopped first.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    if (_music != nullptr) Mix_FreeMusic(_music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudioPlayer::FileFor(const std::string& name) const { return _folder / (name + ".wav"); }

void SdlAudioPlayer::ReportMissing(const std::string& name, const std::string& reason) {
    if (_missing.insert(name).second) Log::Error("Sound \"" + name + "\": cannot play " + FileFor(name).string() + " (" + reason + ")");
}

Mix_Chunk* SdlAudioPlayer::Chunk(const std::string& name) {
    if (auto found = _chunks.find(name); found != _chunks.end()) return found->second;
    // A name that failed once is not tried again, even if its file appears later.
    if (_missing.count(name) != 0) return nullptr;
    // The name becomes part of a path, so one that could lead out of the sound folder is refused.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        ReportMissing(name, "not a sound name");
        return nullptr;
    }
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(FileFor(name), ignored)) {
        ReportMissing(name, "no such file");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(FileFor(name).c_str());
    if (chunk == nullptr) {
        ReportMissing(name, Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(name, chunk);
    return chunk;
}

void SdlAudioPlayer::PlaySound(Sounds sound) { PlaySoundAsset(SoundName(sound)); }

void SdlAudioPlayer::PlaySoundAsset(const std::string& assetName) {
    if (!_open || _soundMuted) return;
    Mix_Chunk* chunk = Chunk(assetName);
    if (chunk == nullptr) return;
    // Set at each play, since SetSoundVolume only stores the number.
    Mix_VolumeChunk(chunk, MixerVolume(_volume));
    // With every channel busy the sound is skipped rather than cutting another one off.
    Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudioPlayer::PlayMusic(Music music) {
    if (!_open) return;
    // Asking for the track already playing leaves it running instead of starting it over.
    if (_playing == music && Mix_PlayingMusic()) return;
    Mix_HaltMusic();
    if (_music != nullptr) Mix_FreeMusic(_music);
    _music = Mix_LoadMUS(FileFor(MusicName(music)).c_str());
    if (_music == nullptr) {
        ReportMissing(MusicName(music), Mix_GetError());
        _playing.reset();
        return;
    }
    // Muted music still runs, silently, so unmuting brings it back where it would be.
    ApplyMusicVolume();
    Mix_PlayMusic(_music, -1);
    _playing = music;
}

void SdlAudioPlayer::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    // Cuts off effects already sounding; PlaySoundAsset holds back later ones.
    if (_open && muted) Mix_HaltChannel(-1);
}

void SdlAudioPlayer::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyMusicVolume();
}

void SdlAudioPlayer::SetSoundVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void SdlAudioPlayer::ApplyMusicVolume() const {
    if (_open) Mix_VolumeMusic(_musicMuted ? 0 : MixerVolume(kMusicVolume));
}

}  // namespace hueleaf
