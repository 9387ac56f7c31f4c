#include "game/painting/VibrationManager.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "platform/Vibrator.h"
#include "platform/services/Services.h"

namespace hueleaf {

void VibrationManager::Vibrate(float second, float delay) {
    // The switch counts as it is now, also for a vibration that is due later.
    if (!isVibrateOn) return;
    if (delay > 0.0f) {
        // A tween, so that stopping every tween at a scene change drops a vibration still due.
        Tweens::DelayedCall(delay, [second] { VibrateNow(second); }, true);
        return;
    }
    VibrateNow(second);
}

void VibrationManager::VibrateNow(float second) {
    Services::Current().Vibration().Vibrate(Milliseconds(second));
}

void VibrationManager::StopVibrate() { Services::Current().Vibration().Cancel(); }

long VibrationManager::Milliseconds(float second) {
    const long long total = std::llround(static_cast<double>(second) * 1000.0);
    return static_cast<long>(((total % 1000) + 1000) % 1000);
}

}  // namespace hueleaf
