/*
 * Opens the first haptic device that passes SDL's rumble setup and keeps it until destruction;
 * without one, playing and stopping return at once.
 */
#include "platform/sdl/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace hueleaf {

SdlVibrator::SdlVibrator() {
    _subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_subsystem) return;
    for (int i = 0; i < SDL_NumHaptics() && _haptic == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            _haptic = haptic;
        else
            SDL_HapticClose(haptic);
    }
}

SdlVibrator::~SdlVibrator() {
    if (_haptic != nullptr) SDL_HapticClose(_haptic);
    // Released only if its start succeeded, since SDL counts starts and stops, and after the
    // device that came from it.
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::Vibrate(long milliseconds) {
    if (_haptic == nullptr || milliseconds <= 0) return;
    // Longer requests are cut to ten seconds: 60000 plays as 10000.
    SDL_HapticRumblePlay(_haptic, kStrength, static_cast<Uint32>(std::min(milliseconds, 10000L)));
}

void SdlVibrator::Cancel() {
    if (_haptic != nullptr) SDL_HapticRumbleStop(_haptic);
}

}  // namespace hueleaf
