#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <cstdint>

namespace hueleaf {

namespace {
EM_JS(int, hueleaf_canvas_width, (), { return Module.canvas.width | 0; });
EM_JS(int, hueleaf_canvas_height, (), { return Module.canvas.height | 0; });

// Copies one rectangle of the frame (cairo's ARGB32: B, G, R, A bytes) into the canvas (R, G, B,
// A). The copy also takes the pixels out of the shared memory, which ImageData cannot wrap.
// A frame of another size than the canvas is one made before a resize: it is dropped, and the
// next frame, laid out for the new size, paints everything.
EM_JS(int, hueleaf_canvas_put,
      (const std::uint8_t* pixels, int stride, int frameWidth, int frameHeight, int x, int y, int width, int height), {
    const canvas = Module.canvas;
    if (canvas.width !== frameWidth || canvas.height !== frameHeight) return 0;
    let state = Module.hueleafCanvas;
    if (!state || state.canvas !== canvas) {
        state = Module.hueleafCanvas = { canvas: canvas, context: canvas.getContext("2d", { alpha: false }) };
    }
    if (!state.context) return 0;
    const image = state.context.createImageData(width, height);
    const out = new Uint32Array(image.data.buffer);
    const words = stride >> 2;
    let source = (pixels >> 2) + y * words + x;
    for (let row = 0, at = 0; row < height; ++row, source += words) {
        for (let column = 0; column < width; ++column, ++at) {
            const argb = HEAPU32[source + column];
            out[at] = 0xff000000 | (argb & 0x0000ff00) | ((argb >>> 16) & 0xff) | ((argb & 0xff) << 16);
        }
    }
    state.context.putImageData(image, x, y);
    return 1;
});
}  // namespace

void WebCanvas::DrawableSize(int& width, int& height) const {
    width = hueleaf_canvas_width();
    height = hueleaf_canvas_height();
}

void WebCanvas::Present(const FrameBuffer& frame, const std::vector<PixelRect>& changed, bool whole) {
    if (frame.Width() <= 0 || frame.Height() <= 0) return;
    auto put = [&](const PixelRect& r) {
        return hueleaf_canvas_put(frame.Data(), frame.Stride(), frame.Width(), frame.Height(), r.x, r.y, r.width,
                                  r.height) != 0;
    };
    if (whole) {
        put(frame.Bounds());
        return;
    }
    for (const PixelRect& r : changed)
        if (PixelRect cut = r.Intersect(frame.Bounds()); !cut.Empty() && !put(cut)) return;
}

}  // namespace hueleaf
