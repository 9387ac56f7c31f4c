#pragma once
#include <memory>

#include "platform/FrameCapture.h"

namespace hueleaf {

class FrameBuffer;

// Captures from a frame buffer: the one the render system draws, or any other a test fills.
class FrameBufferCapture final : public FrameCapture {
public:
    explicit FrameBufferCapture(const FrameBuffer& frame) : _frame(frame) {}

    // A capture of what the current engine's render system draws.
    [[nodiscard]] static std::shared_ptr<const FrameCapture> OfRenderedFrame();

    [[nodiscard]] RgbImage Read(const Rect& area) const override;

private:
    const FrameBuffer& _frame;
};

}  // namespace hueleaf
