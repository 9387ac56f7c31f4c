#pragma once
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/DrawList.h"
#include "engine/render/CommandPainter.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/OcclusionCuller.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PreparedCommand.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/TextRasterizer.h"

namespace hueleaf {

// Draws draw lists into a frame on the CPU with cairo. Only what changed since the previous
// list is redrawn: the damaged rectangles are cleared and every entry touching them is drawn
// again, in order, cut to them; an unchanged list draws nothing at all. The rasters a frame
// is missing are made first, side by side on `rasterHelpers` threads besides the caller's.
class Compositor {
public:
    explicit Compositor(unsigned rasterHelpers = RasterWorkers::SuggestedHelpers())
        : _painter(_cache), _workers(rasterHelpers) {}

    // Brings `frame` up to date with `list` and returns the rectangles that were redrawn (empty
    // when nothing changed). A frame of a new size is redrawn whole.
    const std::vector<PixelRect>& Composite(const DrawList& list, FrameBuffer& frame);
    // The next Composite redraws the whole frame (after the frame's pixels were touched outside).
    void Invalidate() { _invalid = true; }

    // What shows where nothing is drawn (the bars beside a letterboxed layout).
    [[nodiscard]] const Color& ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& color);

    [[nodiscard]] RasterCache& Cache() { return _cache; }
    [[nodiscard]] TextRasterizer& Text() { return _text; }
    // Entries drawn by the last Composite (tests check that idle frames draw none).
    [[nodiscard]] std::size_t LastDrawnCount() const { return _lastDrawn; }

private:
    void Paint(const DrawList& list, FrameBuffer& frame);
    // The last entry outside every clip and mask that hides all the damage (what comes before it
    // cannot show), or none: by the opaque interior its geometry promises, or, for a backdrop
    // that reaches the frame's edges, by the opaque raster it is drawn from.
    [[nodiscard]] std::optional<std::size_t> LastHidingAll(const DrawList& list);
    [[nodiscard]] bool Touches(const PixelRect& bounds) const;
    // Makes the rasters the entries from `first` on will be drawn from, walking the list as Paint
    // does, before anything is drawn.
    void MakeMissingRasters(const DrawList& list, std::size_t first);
    // Draws the entry where the opaque entries drawn after it leave it showing.
    void DrawShowingPart(cairo_t* cr, std::size_t index, const DrawCommand& command, const PreparedCommand& prepared);

    RasterCache _cache;
    TextRasterizer _text;
    CommandPainter _painter;
    RasterWorkers _workers;
    DamageTracker _damage;
    OcclusionCuller _occlusion;
    std::vector<PreparedCommand> _prepared;
    std::vector<std::size_t> _open;  // scratch: the Push entries still open while walking a list
    std::vector<PixelRect> _dirty;
    std::vector<PixelRect> _showing;  // scratch: where the entry being drawn shows
    Color _clearColor{0.94f, 0.91f, 0.98f, 1.0f};
    int _frameWidth = -1;
    int _frameHeight = -1;
    bool _invalid = true;
    std::size_t _lastDrawn = 0;
};

}  // namespace hueleaf
