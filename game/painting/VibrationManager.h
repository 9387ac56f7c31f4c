#pragma once

namespace hueleaf {

// The one place through which the whole app vibrates the phone. The switch is shared by the run;
// only the settings screen flips it.
class VibrationManager {
public:
    VibrationManager() = delete;

    static inline bool isVibrateOn = true;

    // A vibration of `second` (below one second: only its millisecond part counts), after `delay`
    // seconds of real time when positive. The switch is read at the call.
    static void Vibrate(float second, float delay);
    // Stops a vibration that is running.
    static void StopVibrate();
    // The duration the vibrator is asked for: the millisecond part of `second`, rounded.
    [[nodiscard]] static long Milliseconds(float second);

private:
    static void VibrateNow(float second);
};

}  // namespace hueleaf
