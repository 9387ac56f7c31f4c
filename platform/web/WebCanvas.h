#pragma once
#include <vector>

#include "platform/sdl/FrameSurface.h"

namespace hueleaf {

// The page's canvas as the game's screen, in device pixels: SDL sizes the canvas to its CSS size
// times the device pixel ratio, and the frame, composited at that size, is put into it here
// (SDL's own software framebuffer has only the CSS size and filled just the top-left part).
class WebCanvas : public FrameSurface {
public:
    void DrawableSize(int& width, int& height) const override;
    void Present(const FrameBuffer& frame, const std::vector<PixelRect>& changed, bool whole) override;
};

}  // namespace hueleaf
