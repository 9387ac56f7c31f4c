#pragma once

#include "engine/core/Math.h"

namespace hueleaf {

// One step of a zoom gesture: two fingers pinching, Ctrl + wheel, or a trackpad zoom.
struct PinchEventData {
    // Screen point the zoom is about (between the fingers, or under the mouse).
    Vector2 Center{};
    // Ratio of the new spread to the previous one (above 1 zooms in).
    float ScaleFactor = 1.0f;
    // Movement of the centre since the previous step (fingers moving together pan).
    Vector2 CenterDelta{};
};

}  // namespace hueleaf
