#pragma once
#include "platform/Vibrator.h"

namespace hueleaf {

// Vibration through navigator.vibrate; browsers and devices without it ignore the calls.
class WebVibrator final : public Vibrator {
public:
    void Vibrate(long milliseconds) override;
    void Cancel() override;
};

}  // namespace hueleaf
