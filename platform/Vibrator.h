#pragma once

namespace hueleaf {

// The device's vibration motor. A device without one ignores both calls.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(long milliseconds) = 0;
    virtual void Cancel() = 0;
};

}  // namespace hueleaf
