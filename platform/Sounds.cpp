/*
 * Spells out the names of sound effects and music tracks; a new enumerator needs its own case
 * here, or it goes out as "Unknown".
 */
#include "platform/Sounds.h"

namespace hueleaf {

const char* SoundName(Sounds sound) {
    switch (sound) {
        case Sounds::ChangeColor: return "ChangeColor";
        case Sounds::Click: return "Click";
        case Sounds::Complete: return "Complete";
    }
    return "Unknown";
}

const char* MusicName(Music music) {
    switch (music) {
        case Music::BGM: return "BGM";
    }
    return "Unknown";
}

}  // namespace hueleaf
