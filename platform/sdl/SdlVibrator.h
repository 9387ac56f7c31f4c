#pragma once
#include "platform/Vibrator.h"

struct _SDL_Haptic;

namespace hueleaf {

// Vibration through SDL's haptics: the first device that can rumble (a game pad, a phone-like
// tablet) rumbles for the time asked. Without one, nothing happens beyond the journal's record.
class SdlVibrator final : public Vibrator {
public:
    static constexpr float kStrength = 0.6f;

    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    void Vibrate(long milliseconds) override;
    void Cancel() override;
    [[nodiscard]] bool HasDevice() const { return _haptic != nullptr; }

private:
    _SDL_Haptic* _haptic = nullptr;
    bool _subsystem = false;
};

}  // namespace hueleaf
