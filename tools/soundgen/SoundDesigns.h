#pragma once
#include "tools/soundgen/Synth.h"

namespace hueleaf::soundgen {

// The game's sounds, composed in code: soft, short and friendly, nothing that startles a child.
class SoundDesigns {
public:
    static constexpr int kEffectRate = 44100;
    // The music is mellow and low in the mix; half the rate halves its size.
    static constexpr int kMusicRate = 22050;

    // A soft wooden tap for buttons.
    [[nodiscard]] static Synth Click();
    // A round, rising "bloop" for a region taking its colour.
    [[nodiscard]] static Synth ChangeColor();
    // A little rising arpeggio with a sparkle on top for a finished picture.
    [[nodiscard]] static Synth Complete();
    // A calm, looping tune in C major over I - vi - IV - V, about 40 seconds long.
    [[nodiscard]] static Synth Bgm();
};

}  // namespace hueleaf::soundgen
