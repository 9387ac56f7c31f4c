/*
 * On enable, hands a non-empty sound name to the shared audio service.
 */
#include "game/lobby/RateAudioPlayer.h"

#include "platform/services/Services.h"

namespace hueleaf {

void RateAudioPlayer::OnEnable() {
    if (!_sound.empty()) Services::Current().Audio().PlaySoundAsset(_sound);
}

}  // namespace hueleaf
