#pragma once
#include "platform/Vibrator.h"

namespace hueleaf {

// No motor: the journal is the whole record of what was asked.
class RecordingVibrator final : public Vibrator {
public:
    void Vibrate(long) override {}
    void Cancel() override {}
};

}  // namespace hueleaf
