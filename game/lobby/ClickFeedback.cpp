/*
 * Answers a tap with a sound from the current audio service, then a vibration.
 */
#include "game/lobby/ClickFeedback.h"

#include "game/painting/VibrationManager.h"
#include "platform/services/Services.h"

namespace hueleaf {

void ClickFeedback::Play(Sounds sound) {
    Services::Current().Audio().PlaySound(sound);
    VibrationManager::Vibrate(0.05f, 0.0f);
}

}  // namespace hueleaf
