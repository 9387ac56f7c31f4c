/*
 * Copies a screen rectangle out of a drawn frame, turning its lower-left origin into rows counted
 * from the top.
 */
#include "platform/desktop/ScreenCapture.h"

#include <cmath>

#include "engine/render/FrameBuffer.h"
#include "engine/render/RenderSystem.h"

namespace hueleaf {

RgbImage ScreenCapture::Capture(const Rect& screenRect) { return Capture(RenderSystem::Current().Frame(), screenRect); }

RgbImage ScreenCapture::Capture(const FrameBuffer& frame, const Rect& screenRect) {
    // Whole pixels the rectangle covers; rows are counted from the top of the frame.
    const int left = static_cast<int>(std::floor(screenRect.x));
    // Rounding outward keeps partly covered pixels: x from 10.5 to 14.5 gives left 10 and right
    // 15, five columns.
    const int right = static_cast<int>(std::ceil(screenRect.xMax()));
    const int top = frame.Height() - static_cast<int>(std::ceil(screenRect.yMax()));
    const int bottom = frame.Height() - static_cast<int>(std::floor(screenRect.y));
    PixelRect clipped;
    RgbImage image;
    image.Pixels = frame.ReadRgb({left, top, right - left, bottom - top}, &clipped);
    // The size comes from the clipped rectangle, so it matches the pixels really read.
    image.Width = clipped.width;
    image.Height = clipped.height;
    return image;
}

}  // namespace hueleaf
