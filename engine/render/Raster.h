#pragma once
#include "engine/render/CairoSurface.h"

namespace hueleaf {

// A pre-rendered picture and where its top-left pixel lands relative to the whole-pixel part of
// the position it was made for.
struct Raster {
    CairoSurface surface;
    int originX = 0;
    int originY = 0;
    // The surface reads pixels it does not own (a sprite level wrapped as it is), so keeping it
    // costs no pixel memory.
    bool borrowsPixels = false;
    // Every pixel fully covered: drawn unfaded, the raster replaces what lies under it.
    bool opaque = false;
};

}  // namespace hueleaf
