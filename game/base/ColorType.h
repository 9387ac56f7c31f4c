#pragma once
#include <cstdint>

namespace hueleaf {

// How a layer is filled with a colour. Stored in the saved data as its number, so values outside
// the named ones can arrive from a file and must survive a round trip.
enum class ColorType : std::int32_t {
    Normal = 0,    // flat fill
    Gradient = 1,  // two-tone fill from the colour to the colour at half brightness
    Overlay = 2,   // flat fill with a texture drawn over it
};

}  // namespace hueleaf
