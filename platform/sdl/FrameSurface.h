#pragma once
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelRect.h"

namespace hueleaf {

// Somewhere other than the window's own texture that shows the frames: the browser's canvas,
// whose device pixels SDL's software framebuffer does not cover beyond a pixel ratio of 1.
class FrameSurface {
public:
    virtual ~FrameSurface() = default;
    // The surface's size in device pixels: the size the frame is composited at.
    virtual void DrawableSize(int& width, int& height) const = 0;
    // Shows the changed rectangles of the frame, or the whole frame when `whole`.
    virtual void Present(const FrameBuffer& frame, const std::vector<PixelRect>& changed, bool whole) = 0;
};

}  // namespace hueleaf
