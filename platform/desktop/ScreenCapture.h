#pragma once
#include "engine/core/Math.h"
#include "platform/RgbImage.h"

namespace hueleaf {

class FrameBuffer;

// Reads a rectangle of the drawn frame into an RGB image (the export's capture). Call it from the
// end of the frame (an end-of-frame waiter), when the frame shows exactly this frame's drawing;
// window and headless runs read the same frame.
class ScreenCapture {
public:
    // `screenRect` in screen pixels, origin lower left; the part outside the frame is dropped.
    [[nodiscard]] static RgbImage Capture(const Rect& screenRect);
    [[nodiscard]] static RgbImage Capture(const FrameBuffer& frame, const Rect& screenRect);
};

}  // namespace hueleaf
