/*
 * Stands in front of an audio player: calls that start a sound or change a setting are journaled
 * and then forwarded, while the getters go straight to the wrapped player. No mute or volume state
 * is kept here, so the wrapped player's answer is the one callers see.
 */
#include "platform/journaled/JournaledAudioPlayer.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "audio";
}

JournaledAudioPlayer::JournaledAudioPlayer(std::unique_ptr<AudioPlayer> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledAudioPlayer::PlaySound(Sounds sound) {
    // Journaled by name rather than by enum value, so the entry stays readable.
    _journal.Record(kService, "PlaySound", {SoundName(sound)});
    _inner->PlaySound(sound);
}

void JournaledAudioPlayer::PlaySoundAsset(const std::string& assetName) {
    _journal.Record(kService, "PlaySoundAsset", {assetName});
    _inner->PlaySoundAsset(assetName);
}

void JournaledAudioPlayer::PlayMusic(Music music) {
    _journal.Record(kService, "PlayMusic", {MusicName(music)});
    _inner->PlayMusic(music);
}

bool JournaledAudioPlayer::IsSoundMuted() const { return _inner->IsSoundMuted(); }

void JournaledAudioPlayer::SetSoundMuted(bool muted) {
    _journal.Record(kService, "SetSoundMuted", {muted});
    _inner->SetSoundMuted(muted);
}

bool JournaledAudioPlayer::IsMusicMuted() const { return _inner->IsMusicMuted(); }

void JournaledAudioPlayer::SetMusicMuted(bool muted) {
    _journal.Record(kService, "SetMusicMuted", {muted});
    _inner->SetMusicMuted(muted);
}

float JournaledAudioPlayer::SoundVolume() const { return _inner->SoundVolume(); }

void JournaledAudioPlayer::SetSoundVolume(float volume) {
    // The volume is recorded as requested, before the wrapped player handles it.
    _journal.Record(kService, "SetSoundVolume", {volume});
    _inner->SetSoundVolume(volume);
}

}  // namespace hueleaf
