#pragma once
#include <cairo.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/draw/DrawCommand.h"
#include "engine/render/AnimatedSprites.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PreparedCommand.h"
#include "engine/render/Raster.h"
#include "engine/render/RasterKey.h"

namespace hueleaf {

class RasterCache;
class RasterWorkers;

// Draws single draw-list entries into the frame with cairo, taking resampled pictures from the
// raster cache, so a frame mostly copies and blends pixels that were made once: shapes go through
// an 8-bit mask filled with a solid, colour pictures are blended with their alpha, repeating
// pictures are filled from a screen-sized tile. A sprite on the move (scaled, turned or shifted
// anew every frame) would need a new raster each frame: it is drawn straight from its sprite
// level through the transform instead, or, while its turn holds steady and only its size and
// place change, from one raster of it turned, scaled onto the frame.
class CommandPainter {
public:
    explicit CommandPainter(RasterCache& cache) : _cache(cache) {}

    void BeginFrame();

    // Before a frame is painted, for each image entry it will draw, in drawing order: when the
    // entry needs a raster not made yet, decides as drawing it would whether its sprite is on the
    // move, and if not, queues the raster. BuildPlanned then makes the queued rasters side by side
    // on the workers and keeps them, so the draws find them made. Pixels and decisions are those
    // of drawing without planning.
    void Plan(const DrawCommand& command, const PreparedCommand& prepared);
    void BuildPlanned(RasterWorkers& workers);

    void DrawImage(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    // Whether the image entry, drawn now, would cover every pixel of `area` with opaque pixels of
    // a raster already made (so nothing drawn before it there can show), up to its very edges.
    [[nodiscard]] bool HidesAll(const DrawCommand& command, const PreparedCommand& prepared,
                                const std::vector<PixelRect>& area);
    void DrawText(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    // A clip lasts until its End call; the entries drawn in between are cut by it.
    void BeginClip(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    void EndClip(cairo_t* cr);
    // A mask gathers the entries drawn until EndMask and multiplies them by the mask's alpha.
    void BeginMask(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    void EndMask(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    // A mask holding one repeating colour picture (a layer's textured overlay) drawn in a single
    // pass: the tile, its alpha baked in, filled through the mask's shape. False when the pair is
    // not of that kind (the caller then takes the general way through an offscreen group).
    bool DrawThroughMask(cairo_t* cr, const DrawCommand& mask, const PreparedCommand& maskPrepared,
                         const DrawCommand& child, const PreparedCommand& childPrepared);

private:
    // A raster of the command's sprite over its rectangle, and the frame pixel its origin goes to.
    struct Placed {
        std::shared_ptr<const Raster> raster;
        int x = 0;
        int y = 0;
    };
    // The key of the raster of a command's rectangle, with the quantised map of the unit square
    // onto the raster and the whole frame pixel the raster's origin is relative to.
    struct QuadPlan {
        RasterKey key;
        cairo_matrix_t quad{};
        int x = 0;
        int y = 0;
    };
    [[nodiscard]] static QuadPlan PlanQuad(RasterKey::Kind kind, const DrawCommand& command,
                                           const PreparedCommand& prepared);
    // The planned raster, from the cache, or made now unless `onlyCached`.
    [[nodiscard]] Placed PlacedRaster(const QuadPlan& plan, const DrawCommand& command, bool onlyCached);
    [[nodiscard]] Placed QuadRaster(RasterKey::Kind kind, const DrawCommand& command, const PreparedCommand& prepared);
    // The raster kind a sprite over its rectangle is drawn from.
    [[nodiscard]] static RasterKey::Kind SpriteKind(const DrawCommand& command);
    // A sprite over its rectangle (no repetition): from its cached raster, or transformed.
    void DrawSprite(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    // A shape or colour sprite resampled from its level as it is drawn (nothing is cached but the
    // level itself, tinted when the tint is not white).
    void DrawTransformed(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared, std::size_t level);
    // An animated sprite that is turned (or mirrored or stretched) the same way as in the frame
    // before: drawn from a raster of it in that shape at its level's resolution, only scaled and
    // moved onto the frame, which resamples upright and so costs a fraction of going through the
    // turn. False (nothing drawn) for an upright sprite or one whose shape changed.
    bool DrawSteadilyTurned(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared,
                            const RasterKey& key);
    // The raster of the sprite in the shape `quad` (the unit square's map to the frame) gives it,
    // at its level's resolution or finer: `plan` gets its key and map. False when not worth it.
    static bool PlanTurned(const DrawCommand& command, const cairo_matrix_t& quad, QuadPlan& plan);
    // The map from frame pixels onto a turned raster placed for `quad`: a scale and a shift.
    static bool ScaleOnto(const cairo_matrix_t& quad, const QuadPlan& plan, const Placed& placed,
                          cairo_matrix_t& toRaster);
    [[nodiscard]] std::shared_ptr<const Raster> TileRaster(const DrawCommand& command, std::size_t level, int width,
                                                           int height, bool bakeAlpha = false);
    // The upright, screen-sized tile of a repeating picture and the pattern matrix laying it on
    // the frame; false when the picture is turned, mirrored or too large for a tile.
    bool UprightTile(const DrawCommand& command, const PreparedCommand& prepared, bool bakeAlpha,
                     std::shared_ptr<const Raster>& tile, cairo_matrix_t& toTile);
    // The sprite level as a cairo surface (its own pixels when their layout allows).
    [[nodiscard]] cairo_surface_t* Source(const std::shared_ptr<const Sprite>& sprite, std::size_t level);
    void DrawRepeating(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    static void ClipToFill(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared);
    static void ClipToRect(cairo_t* cr, const cairo_matrix_t& device, const Rect& rect);
    static void SetColor(cairo_t* cr, const Color& color);
    // Paints the current clip with a colour picture or fills it with the colour through an alpha one.
    static void Blend(cairo_t* cr, cairo_pattern_t* pattern, bool alphaOnly, const Color& color);

    // A raster queued by Plan: what to make, and from which source (none for an opaque quad).
    struct Planned {
        QuadPlan plan;
        std::shared_ptr<const Sprite> sprite;
        cairo_surface_t* source = nullptr;
    };

    RasterCache& _cache;
    AnimatedSprites _animated;
    std::vector<Planned> _planned;
    // Entries Plan found on the move this frame: drawn through their transform.
    std::unordered_set<const DrawCommand*> _moving;
    std::vector<PixelRect> _clipRects;  // scratch: the clip of an opaque copy
};

}  // namespace hueleaf
