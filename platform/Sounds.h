#pragma once
#include <cstdint>

namespace hueleaf {

// The sound effects the game asks the audio player for; sent and journaled by name.
enum class Sounds : std::int32_t {
    ChangeColor = 0,
    Click = 1,
    Complete = 2,
};

// The music tracks; there is one.
enum class Music : std::int32_t {
    BGM = 0,
};

// Names used in the journal and for asset look-up ("ChangeColor", "BGM"); "Unknown" otherwise.
[[nodiscard]] const char* SoundName(Sounds sound);
[[nodiscard]] const char* MusicName(Music music);

}  // namespace hueleaf
