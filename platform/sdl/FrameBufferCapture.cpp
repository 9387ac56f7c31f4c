#include "platform/sdl/FrameBufferCapture.h"

#include <cmath>

#include "engine/render/FrameBuffer.h"
#include "engine/render/RenderSystem.h"

namespace hueleaf {

std::shared_ptr<const FrameCapture> FrameBufferCapture::OfRenderedFrame() {
    return std::make_shared<FrameBufferCapture>(RenderSystem::Current().Frame());
}

RgbImage FrameBufferCapture::Read(const Rect& area) const {
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    // The frame's rows run top down; the area is measured from the bottom of the screen.
    const int left = static_cast<int>(std::floor(area.x));
    const int top = _frame.Height() - static_cast<int>(std::floor(area.y)) - height;
    PixelRect clipped;
    RgbImage image;
    image.Pixels = _frame.ReadRgb({left, top, width, height}, &clipped);
    image.Width = clipped.width;
    image.Height = clipped.height;
    return image;
}

}  // namespace hueleaf
