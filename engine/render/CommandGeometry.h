#pragma once
#include <cairo.h>

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PreparedCommand.h"

namespace hueleaf {

class TextRasterizer;

// Where the entries of a draw list land on the frame: matrices from own space to frame pixels,
// the pixels each entry touches, and the placement of text.
class CommandGeometry {
public:
    // World (origin lower left, y up) to frame pixels (origin top left, y down).
    [[nodiscard]] static cairo_matrix_t DeviceMatrix(const Affine2D& transform, int frameHeight);
    // The unit square (u right, v up) over `rect` to frame pixels.
    [[nodiscard]] static cairo_matrix_t QuadMatrix(const cairo_matrix_t& device, const Rect& rect);
    // The unit square (u right, v up) onto the part `uv` of a sprite level `width` x `height` pixels.
    [[nodiscard]] static cairo_matrix_t UnitToLevel(const Rect& uv, int width, int height);
    // The pixels a rectangle of own space covers, grown by one pixel for anti-aliased edges.
    [[nodiscard]] static PixelRect Bounds(const cairo_matrix_t& device, const Rect& rect);
    // No rotation or shear and no mirroring: own-space x runs right and y runs up on the frame.
    [[nodiscard]] static bool IsUpright(const cairo_matrix_t& device);
    // Frame pixels per own-space unit (the square root of the area scale).
    [[nodiscard]] static double Scale(const cairo_matrix_t& device);

    // Fills `out` with one prepared entry per command; text is rasterised here (from the cache)
    // because its pixels decide its bounds. `open` is scratch space kept by the caller, so a
    // frame allocates nothing once the lists have grown.
    static void Prepare(const DrawList& list, int frameHeight, TextRasterizer& text, std::vector<PreparedCommand>& out,
                        std::vector<std::size_t>& open);

private:
    static void PrepareText(const DrawCommand& command, TextRasterizer& text, PreparedCommand& prepared);
    // The whole frame pixels an image entry paints fully opaque (none when anything of it lets
    // what is below show through: a fade, a gradient, a partial fill, a turn, transparent pixels).
    [[nodiscard]] static PixelRect OpaqueInterior(const DrawCommand& command, const cairo_matrix_t& device);
    [[nodiscard]] static PixelRect FillBounds(const DrawCommand& command, const cairo_matrix_t& device);
};

}  // namespace hueleaf
