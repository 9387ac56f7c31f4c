#pragma once
#include "game/notifications/NotiType.h"

namespace hueleaf {

// One weekend slot: the reminder type posted at `time` o'clock.
struct NotiDataConfig {
    NotiDataConfig(NotiType type, int time) : time(time), type(type) {}

    int time = 0;
    NotiType type = NotiType::NONE;
};

}  // namespace hueleaf
