#pragma once
#include "platform/Sounds.h"

namespace hueleaf {

// The sound and short buzz every lobby control gives before it acts: the sound through the audio
// player (silent when muted), then a 0.05 s vibration with no delay (skipped when vibration is off).
class ClickFeedback {
public:
    static void Play(Sounds sound = Sounds::Click);
};

}  // namespace hueleaf
