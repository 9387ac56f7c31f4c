#pragma once
#include "engine/core/Math.h"
#include "platform/RgbImage.h"

namespace hueleaf {

// Reads a rectangle of the drawn frame into an RGB image (the export's capture). Call it from the
// end of the frame (an end-of-frame waiter), when the frame shows exactly this frame's drawing;
// window and headless runs read the same frame.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    // `area` in screen pixels, origin lower left. The image is whole pixels: width and height
    // truncated toward zero, the lower-left corner rounded down; the part outside the frame is
    // dropped.
    [[nodiscard]] virtual RgbImage Read(const Rect& area) const = 0;
};

}  // namespace hueleaf
