#include "engine/render/CommandPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/CommandGeometry.h"
#include "engine/render/RasterBuilder.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"

namespace hueleaf {

namespace {

// Sub-pixel positions are kept to an eighth of a pixel: finer steps would only fill the cache.
constexpr double kSubpixelSteps = 8.0;
// A repeating picture larger than this on screen is not worth a tile of its own.
constexpr long long kMaxTilePixels = 2048LL * 2048LL;
// The turn of a steadily turned sprite is kept to this fraction: finer would make a new raster
// for rounding noise, coarser would show (a 500-pixel sprite lands within a tenth of a pixel).
constexpr double kShapeSteps = 4096.0;
// A turned raster is enlarged onto the frame by at most this much.
constexpr double kMostTurnedEnlargement = 1.5;
// A sprite stretched more than this much along one axis than the other is not worth a turned raster.
constexpr double kMaxTurnedGrowth = 4.0;

bool Repeats(const Rect& uv) {
    const float left = std::min(uv.x, uv.x + uv.width), right = std::max(uv.x, uv.x + uv.width);
    const float bottom = std::min(uv.y, uv.y + uv.height), top = std::max(uv.y, uv.y + uv.height);
    constexpr float kSlack = 1e-4f;
    return left < -kSlack || bottom < -kSlack || right > 1.0f + kSlack || top > 1.0f + kSlack;
}

bool IsAlphaSprite(const Sprite* sprite) { return sprite != nullptr && sprite->Format() == PixelFormat::Alpha8; }

// The clip as whole frame pixels; false when it cuts through pixels (or cannot be listed).
bool WholePixelClip(cairo_t* cr, std::vector<PixelRect>& rects) {
    rects.clear();
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                r.height == std::floor(r.height);
        rects.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)});
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

// Copies the rows of an opaque colour raster with its top-left pixel at (x, y) straight into the
// frame, inside the clip: what an unfaded draw of it gives, at the speed of a memory copy. False
// (nothing drawn) when the frame is not the plain target of `cr` or the clip cuts through pixels.
bool CopyOpaque(cairo_t* cr, const CairoSurface& raster, int x, int y, std::vector<PixelRect>& clip) {
    cairo_surface_t* target = cairo_get_target(cr);
    double offsetX = 0.0, offsetY = 0.0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (cairo_get_group_target(cr) != target || offsetX != 0.0 || offsetY != 0.0 ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || !WholePixelClip(cr, clip))
        return false;
    const PixelRect frame{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    const PixelRect placed = PixelRect{x, y, raster.Width(), raster.Height()}.Intersect(frame);
    cairo_surface_flush(target);
    unsigned char* pixels = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (const PixelRect& rect : clip) {
        const PixelRect copied = placed.Intersect(rect);
        for (int row = copied.y; row < copied.Bottom(); ++row)
            std::memcpy(pixels + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(copied.x) * 4,
                        raster.Data() + static_cast<std::size_t>(row - y) * raster.Stride() +
                            static_cast<std::size_t>(copied.x - x) * 4,
                        static_cast<std::size_t>(copied.width) * 4);
        if (!copied.Empty()) cairo_surface_mark_dirty_rectangle(target, copied.x, copied.y, copied.width, copied.height);
    }
    return true;
}

}  // namespace

void CommandPainter::BeginFrame() {
    _animated.BeginFrame();
    _moving.clear();
    _planned.clear();
}

void CommandPainter::Plan(const DrawCommand& command, const PreparedCommand& prepared) {
    // What DrawImage takes to DrawSprite: a plain colour and a repeating picture make no raster here.
    if (command.op != DrawOp::Image || command.fillEmpty || command.color.a <= 0.0f) return;
    if ((!command.sprite && !command.gradient.enabled) || (command.sprite && Repeats(command.uv))) return;
    const RasterKey::Kind kind = SpriteKind(command);
    const QuadPlan plan = PlanQuad(kind, command, prepared);
    if (_cache.Find(plan.key, command.sprite)) return;
    if (kind != RasterKey::Kind::Gradient && _animated.NoteMiss(command.sprite.get())) {
        _moving.insert(&command);
        return;
    }
    const bool queued = std::any_of(_planned.begin(), _planned.end(), [&](const Planned& p) { return p.plan.key == plan.key; });
    if (queued) return;
    cairo_surface_t* source = command.sprite ? Source(command.sprite, plan.key.level) : nullptr;
    if (command.sprite && source == nullptr) return;
    _planned.push_back({plan, command.sprite, source});
}

void CommandPainter::BuildPlanned(RasterWorkers& workers) {
    if (_planned.empty()) return;
    // Rasters made from the same source are made on one thread, one after the other: a cairo
    // surface is not read from two threads at once.
    std::vector<std::size_t> order(_planned.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return std::less<>()(_planned[a].source, _planned[b].source);
    });
    std::vector<std::size_t> groupStarts;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (i == 0 || _planned[order[i]].source != _planned[order[i - 1]].source) groupStarts.push_back(i);
    groupStarts.push_back(order.size());
    std::vector<Raster> made(_planned.size());
    workers.Run(groupStarts.size() - 1, [&](std::size_t group) {
        for (std::size_t i = groupStarts[group]; i < groupStarts[group + 1]; ++i) {
            const Planned& planned = _planned[order[i]];
            made[order[i]] = RasterBuilder::Quad(planned.plan.key, planned.source, planned.plan.quad);
        }
    });
    // Kept in drawing order, as drawing would have made them.
    for (std::size_t i = 0; i < _planned.size(); ++i)
        (void)_cache.Insert(_planned[i].plan.key, _planned[i].sprite, std::move(made[i]));
    _planned.clear();
}

void CommandPainter::SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void CommandPainter::Blend(cairo_t* cr, cairo_pattern_t* pattern, bool alphaOnly, const Color& color) {
    if (alphaOnly) {
        SetColor(cr, color);
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        cairo_paint_with_alpha(cr, std::clamp(color.a, 0.0f, 1.0f));
    }
}

cairo_surface_t* CommandPainter::Source(const std::shared_ptr<const Sprite>& sprite, std::size_t level) {
    RasterKey key;
    key.kind = RasterKey::Kind::Source;
    key.sprite = sprite.get();
    key.level = level;
    if (auto found = _cache.Find(key, sprite)) return found->surface.Get();
    const PixelBuffer& pixels = sprite->Level(level);
    const cairo_format_t format = pixels.format == PixelFormat::Alpha8 ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32;
    Raster raster;
    if (pixels.stride == cairo_format_stride_for_width(format, pixels.width)) {
        // Cairo only reads a source, and the sprite outlives every use: the cache drops the entry
        // once the sprite is gone.
        auto* data = const_cast<unsigned char*>(pixels.bytes.data());
        raster.surface = CairoSurface(
            cairo_image_surface_create_for_data(data, format, pixels.width, pixels.height, pixels.stride));
        raster.borrowsPixels = true;
    } else {
        raster.surface = CairoSurface(format, pixels.width, pixels.height);
        if (!raster.surface.Valid()) return nullptr;
        cairo_surface_flush(raster.surface.Get());
        const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * (format == CAIRO_FORMAT_A8 ? 1 : 4);
        for (int y = 0; y < pixels.height; ++y)
            std::memcpy(raster.surface.Data() + static_cast<std::size_t>(y) * raster.surface.Stride(),
                        pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.stride, rowBytes);
        cairo_surface_mark_dirty(raster.surface.Get());
    }
    if (!raster.surface.Valid()) return nullptr;
    return _cache.Insert(key, sprite, std::move(raster))->surface.Get();
}

CommandPainter::QuadPlan CommandPainter::PlanQuad(RasterKey::Kind kind, const DrawCommand& command,
                                                  const PreparedCommand& prepared) {
    cairo_matrix_t quad = CommandGeometry::QuadMatrix(prepared.device, command.rect);
    QuadPlan plan;
    plan.x = static_cast<int>(std::floor(quad.x0));
    plan.y = static_cast<int>(std::floor(quad.y0));
    quad.x0 = std::round((quad.x0 - plan.x) * kSubpixelSteps) / kSubpixelSteps;
    quad.y0 = std::round((quad.y0 - plan.y) * kSubpixelSteps) / kSubpixelSteps;

    RasterKey& key = plan.key;
    key.kind = kind;
    key.sprite = command.sprite.get();
    key.quad = {static_cast<float>(quad.xx), static_cast<float>(quad.yx), static_cast<float>(quad.xy),
                static_cast<float>(quad.yy), static_cast<float>(quad.x0), static_cast<float>(quad.y0)};
    key.uv = command.uv;
    if (kind == RasterKey::Kind::Tinted) key.tint = {command.color.r, command.color.g, command.color.b, 1.0f};
    if (kind == RasterKey::Kind::Gradient) {
        key.gradient = command.gradient;
        key.gradientSize = {command.rect.width, command.rect.height};
    }
    if (command.sprite) {
        // Resample from the smallest level that still has a pixel for every screen pixel.
        const double across = std::hypot(quad.xx, quad.yx) / std::max(1e-6, std::abs(static_cast<double>(command.uv.width)) * command.sprite->Width());
        const double up = std::hypot(quad.xy, quad.yy) / std::max(1e-6, std::abs(static_cast<double>(command.uv.height)) * command.sprite->Height());
        key.level = command.sprite->LevelIndexFor(static_cast<float>(std::max(across, up)));
    }
    // Rebuild from the key's quantised numbers, so equal keys always hold equal pixels.
    cairo_matrix_init(&plan.quad, key.quad[0], key.quad[1], key.quad[2], key.quad[3], key.quad[4], key.quad[5]);
    return plan;
}

CommandPainter::Placed CommandPainter::PlacedRaster(const QuadPlan& plan, const DrawCommand& command, bool onlyCached) {
    Placed placed;
    placed.raster = _cache.Find(plan.key, command.sprite);
    if (!placed.raster) {
        if (onlyCached) return {};
        cairo_surface_t* source = command.sprite ? Source(command.sprite, plan.key.level) : nullptr;
        if (command.sprite && source == nullptr) return {};
        placed.raster = _cache.Insert(plan.key, command.sprite, RasterBuilder::Quad(plan.key, source, plan.quad));
    }
    placed.x = plan.x + placed.raster->originX;
    placed.y = plan.y + placed.raster->originY;
    return placed;
}

CommandPainter::Placed CommandPainter::QuadRaster(RasterKey::Kind kind, const DrawCommand& command,
                                                  const PreparedCommand& prepared) {
    return PlacedRaster(PlanQuad(kind, command, prepared), command, false);
}

void CommandPainter::DrawTransformed(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared,
                                     std::size_t level) {
    const bool alphaOnly = IsAlphaSprite(command.sprite.get());
    const bool white = command.color.r == 1.0f && command.color.g == 1.0f && command.color.b == 1.0f;
    const PixelBuffer& pixels = command.sprite->Level(level);
    cairo_surface_t* source = nullptr;
    if (alphaOnly || white) {
        source = Source(command.sprite, level);
    } else if (auto tinted = TileRaster(command, level, pixels.width, pixels.height)) {
        source = tinted->surface.Get();
    }
    if (source == nullptr) return;
    cairo_matrix_t toLevel = CommandGeometry::QuadMatrix(prepared.device, command.rect);
    if (cairo_matrix_invert(&toLevel) != CAIRO_STATUS_SUCCESS) return;
    const cairo_matrix_t unitToLevel = CommandGeometry::UnitToLevel(command.uv, pixels.width, pixels.height);
    cairo_matrix_multiply(&toLevel, &toLevel, &unitToLevel);
    // Cut to the rectangle with the edge pixels padded out, as a raster made for it would be.
    ClipToRect(cr, prepared.device, command.rect);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_pattern_set_matrix(pattern, &toLevel);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    Blend(cr, pattern, alphaOnly, command.color);
    cairo_pattern_destroy(pattern);
}

bool CommandPainter::PlanTurned(const DrawCommand& command, const cairo_matrix_t& quad, QuadPlan& plan) {
    const PixelBuffer& level = command.sprite->Level(plan.key.level);
    // Frame pixels per level pixel along the sprite's own two axes. The raster has at least the
    // level's detail along the finer axis, more in steps of two where the frame shows the sprite
    // larger than that by more than a little, so a sprite that grows or shrinks keeps its raster
    // until its size about halves or doubles.
    const double across = std::hypot(quad.xx, quad.yx) / (std::abs(static_cast<double>(command.uv.width)) * level.width);
    const double up = std::hypot(quad.xy, quad.yy) / (std::abs(static_cast<double>(command.uv.height)) * level.height);
    const double scale = std::min(across, up);
    if (!(scale > 0.0) || std::max(across, up) / scale > kMaxTurnedGrowth) return false;
    double resolution = 1.0;
    while (resolution * kMostTurnedEnlargement < scale) resolution *= 2.0;
    const double rasterPixels = resolution * resolution * across * up / (scale * scale) * level.width * level.height;
    if (rasterPixels > static_cast<double>(kMaxTilePixels)) return false;
    auto step = [perUnit = resolution / scale](double v) {
        return static_cast<float>(std::round(v * perUnit * kShapeSteps) / kShapeSteps);
    };
    plan.key.quad = {step(quad.xx), step(quad.yx), step(quad.xy), step(quad.yy), 0.0f, 0.0f};
    const auto& q = plan.key.quad;
    cairo_matrix_init(&plan.quad, q[0], q[1], q[2], q[3], 0.0, 0.0);
    plan.x = plan.y = 0;
    return true;
}

bool CommandPainter::ScaleOnto(const cairo_matrix_t& quad, const QuadPlan& plan, const Placed& placed,
                               cairo_matrix_t& toRaster) {
    // Frame pixels to raster pixels: the unit square back from the frame, then out to the raster.
    toRaster = quad;
    if (cairo_matrix_invert(&toRaster) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_multiply(&toRaster, &toRaster, &plan.quad);
    toRaster.x0 -= placed.x;
    toRaster.y0 -= placed.y;
    // What is left is a scale but for the turn's rounding: drop that, holding the raster's middle
    // in place, so cairo resamples along the rows.
    cairo_matrix_t toFrame = toRaster;
    if (cairo_matrix_invert(&toFrame) != CAIRO_STATUS_SUCCESS) return false;
    const double middleX = placed.raster->surface.Width() / 2.0, middleY = placed.raster->surface.Height() / 2.0;
    double x = middleX, y = middleY;
    cairo_matrix_transform_point(&toFrame, &x, &y);
    cairo_matrix_init(&toRaster, toRaster.xx, 0.0, 0.0, toRaster.yy, middleX - toRaster.xx * x, middleY - toRaster.yy * y);
    return toRaster.xx > 0.0 && toRaster.yy > 0.0;
}

bool CommandPainter::DrawSteadilyTurned(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared,
                                        const RasterKey& key) {
    if (CommandGeometry::IsUpright(prepared.device)) return false;
    const cairo_matrix_t quad = CommandGeometry::QuadMatrix(prepared.device, command.rect);
    QuadPlan plan;
    plan.key = key;
    if (!PlanTurned(command, quad, plan)) return false;
    const auto& q = plan.key.quad;
    const bool steady = _animated.NoteShape(command.sprite.get(), {q[0], q[1], q[2], q[3]});
    const Placed placed = PlacedRaster(plan, command, !steady);
    cairo_matrix_t toRaster;
    if (!placed.raster || !ScaleOnto(quad, plan, placed, toRaster)) return false;

    // Only the frame pixels the raster covers, on whole pixels so the clip stays a region.
    const double left = -toRaster.x0 / toRaster.xx, top = -toRaster.y0 / toRaster.yy;
    const double right = left + placed.raster->surface.Width() / toRaster.xx;
    const double bottom = top + placed.raster->surface.Height() / toRaster.yy;
    cairo_rectangle(cr, std::floor(left) - 1.0, std::floor(top) - 1.0, std::ceil(right) - std::floor(left) + 2.0,
                    std::ceil(bottom) - std::floor(top) + 2.0);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(placed.raster->surface.Get());
    cairo_pattern_set_matrix(pattern, &toRaster);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);  // the raster holds the edges' coverage
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    Blend(cr, pattern, key.kind == RasterKey::Kind::Shape, command.color);
    cairo_pattern_destroy(pattern);
    return true;
}

std::shared_ptr<const Raster> CommandPainter::TileRaster(const DrawCommand& command, std::size_t level, int width,
                                                         int height, bool bakeAlpha) {
    RasterKey key;
    key.kind = RasterKey::Kind::Tile;
    key.sprite = command.sprite.get();
    key.level = level;
    key.quad = {static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, 0.0f, 0.0f};
    if (!IsAlphaSprite(command.sprite.get()))
        key.tint = {command.color.r, command.color.g, command.color.b, bakeAlpha ? command.color.a : 1.0f};
    if (auto found = _cache.Find(key, command.sprite)) return found;
    cairo_surface_t* source = Source(command.sprite, level);
    if (source == nullptr) return nullptr;
    return _cache.Insert(key, command.sprite, RasterBuilder::Tile(key, source, width, height));
}

void CommandPainter::ClipToRect(cairo_t* cr, const cairo_matrix_t& device, const Rect& rect) {
    cairo_set_matrix(cr, &device);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
}

void CommandPainter::ClipToFill(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    cairo_set_matrix(cr, &prepared.device);
    const Rect& r = command.rect;
    for (std::size_t i = 0; i < command.fillPolygon.size(); ++i) {
        const Vector2& p = command.fillPolygon[i];
        const double x = r.x + p.x * r.width, y = r.y + p.y * r.height;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
}

void CommandPainter::DrawImage(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    if (command.fillEmpty || command.color.a <= 0.0f) return;
    cairo_save(cr);
    if (!command.fillPolygon.empty()) ClipToFill(cr, command, prepared);
    if (!command.sprite && !command.gradient.enabled) {
        ClipToRect(cr, prepared.device, command.rect);
        SetColor(cr, command.color);
        cairo_paint(cr);
    } else if (command.sprite && Repeats(command.uv)) {
        DrawRepeating(cr, command, prepared);
    } else {
        DrawSprite(cr, command, prepared);
    }
    cairo_restore(cr);
}

RasterKey::Kind CommandPainter::SpriteKind(const DrawCommand& command) {
    return command.gradient.enabled               ? RasterKey::Kind::Gradient
           : IsAlphaSprite(command.sprite.get()) ? RasterKey::Kind::Shape
                                                  : RasterKey::Kind::Tinted;
}

bool CommandPainter::HidesAll(const DrawCommand& command, const PreparedCommand& prepared,
                              const std::vector<PixelRect>& area) {
    if (command.op != DrawOp::Image || !command.sprite || command.fillEmpty || command.color.a < 1.0f ||
        !command.fillPolygon.empty() || Repeats(command.uv) || SpriteKind(command) == RasterKey::Kind::Shape)
        return false;
    const auto coversArea = [&](const PixelRect& covered) {
        return std::all_of(area.begin(), area.end(), [&](const PixelRect& rect) { return covered.Intersect(rect) == rect; });
    };
    if (!coversArea(prepared.bounds)) return false;
    const Placed placed = PlacedRaster(PlanQuad(SpriteKind(command), command, prepared), command, true);
    return placed.raster && placed.raster->opaque &&
           coversArea({placed.x, placed.y, placed.raster->surface.Width(), placed.raster->surface.Height()});
}

void CommandPainter::DrawSprite(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    const RasterKey::Kind kind = SpriteKind(command);
    const QuadPlan plan = PlanQuad(kind, command, prepared);
    // Found on the move when planned: its sprite's miss is noted already, and a raster another
    // entry has made since does not change how this one is drawn.
    const bool planned = _moving.count(&command) != 0;
    Placed placed = planned ? Placed{} : PlacedRaster(plan, command, true);
    if (planned || (!placed.raster && kind != RasterKey::Kind::Gradient && _animated.NoteMiss(command.sprite.get()))) {
        if (!DrawSteadilyTurned(cr, command, prepared, plan.key)) DrawTransformed(cr, command, prepared, plan.key.level);
        return;
    }
    if (!placed.raster) placed = PlacedRaster(plan, command, false);
    if (!placed.raster) return;
    if (kind == RasterKey::Kind::Shape) {
        SetColor(cr, command.color);
        cairo_mask_surface(cr, placed.raster->surface.Get(), placed.x, placed.y);
    } else if (placed.raster->opaque && command.color.a >= 1.0f && command.fillPolygon.empty() &&
               CopyOpaque(cr, placed.raster->surface, placed.x, placed.y, _clipRects)) {
        // Nothing under it shows through: copied onto the frame, not blended.
    } else {
        cairo_set_source_surface(cr, placed.raster->surface.Get(), placed.x, placed.y);
        cairo_paint_with_alpha(cr, std::clamp(command.color.a, 0.0f, 1.0f));
    }
}

namespace {

// One repetition of a repeating picture in own-space units, and where its lower-left corner sits.
struct Repetition {
    double width, height, originX, originY;
};

Repetition RepetitionOf(const DrawCommand& command) {
    const Rect& r = command.rect;
    const Rect& uv = command.uv;
    const double width = r.width / uv.width, height = r.height / uv.height;
    return {width, height, r.x - uv.x * width, r.y - uv.y * height};
}

}  // namespace

bool CommandPainter::UprightTile(const DrawCommand& command, const PreparedCommand& prepared, bool bakeAlpha,
                                 std::shared_ptr<const Raster>& tile, cairo_matrix_t& toTile) {
    const cairo_matrix_t& device = prepared.device;
    if (!CommandGeometry::IsUpright(device) || command.uv.width == 0.0f || command.uv.height == 0.0f) return false;
    const Repetition repetition = RepetitionOf(command);
    const long long tileWidth = std::llround(std::abs(repetition.width * device.xx));
    const long long tileHeight = std::llround(std::abs(repetition.height * device.yy));
    if (tileWidth <= 0 || tileHeight <= 0 || tileWidth * tileHeight > kMaxTilePixels) return false;
    // A tile at screen size, laid on whole pixels, so filling with it is a plain copy.
    const double scale = std::max(tileWidth / std::max(1.0, static_cast<double>(command.sprite->Width())),
                                  tileHeight / std::max(1.0, static_cast<double>(command.sprite->Height())));
    tile = TileRaster(command, command.sprite->LevelIndexFor(static_cast<float>(scale)), static_cast<int>(tileWidth),
                      static_cast<int>(tileHeight), bakeAlpha);
    double x = repetition.originX, y = repetition.originY;
    cairo_matrix_transform_point(&device, &x, &y);
    // The tile's top row is the top of a repetition, which on the frame lies one tile above.
    cairo_matrix_init_translate(&toTile, -std::round(x), -(std::round(y) - tileHeight));
    return tile != nullptr;
}

void CommandPainter::DrawRepeating(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    if (command.uv.width == 0.0f || command.uv.height == 0.0f) return;
    const bool alphaOnly = IsAlphaSprite(command.sprite.get());
    const cairo_matrix_t& device = prepared.device;
    ClipToRect(cr, device, command.rect);

    cairo_matrix_t toTile;
    std::shared_ptr<const Raster> tile;
    cairo_filter_t filter = CAIRO_FILTER_FAST;
    if (!UprightTile(command, prepared, false, tile, toTile)) {
        // Turned or huge: the full-size tile, resampled through the transform as it is drawn.
        const Repetition repetition = RepetitionOf(command);
        const PixelBuffer& full = command.sprite->Level(0);
        tile = TileRaster(command, 0, full.width, full.height);
        cairo_matrix_t ownToTile;
        cairo_matrix_init(&ownToTile, full.width / repetition.width, 0.0, 0.0, -full.height / repetition.height,
                          -repetition.originX * full.width / repetition.width,
                          full.height + repetition.originY * full.height / repetition.height);
        cairo_matrix_t deviceToOwn = device;
        if (cairo_matrix_invert(&deviceToOwn) != CAIRO_STATUS_SUCCESS) return;
        cairo_matrix_multiply(&toTile, &deviceToOwn, &ownToTile);
        filter = CAIRO_FILTER_GOOD;
    }
    if (!tile) return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile->surface.Get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, filter);
    cairo_pattern_set_matrix(pattern, &toTile);
    Blend(cr, pattern, alphaOnly, command.color);
    cairo_pattern_destroy(pattern);
}

bool CommandPainter::DrawThroughMask(cairo_t* cr, const DrawCommand& mask, const PreparedCommand& maskPrepared,
                                     const DrawCommand& child, const PreparedCommand& childPrepared) {
    if (!mask.sprite || !child.sprite || IsAlphaSprite(child.sprite.get()) || child.gradient.enabled ||
        !child.fillPolygon.empty() || child.fillEmpty || !Repeats(child.uv))
        return false;
    std::shared_ptr<const Raster> tile;
    cairo_matrix_t toTile;
    if (!UprightTile(child, childPrepared, true, tile, toTile)) return false;
    const Placed shape = QuadRaster(RasterKey::Kind::Shape, mask, maskPrepared);
    if (!shape.raster) return true;  // nothing of the mask can show
    cairo_save(cr);
    ClipToRect(cr, maskPrepared.device, mask.rect);
    ClipToRect(cr, childPrepared.device, child.rect);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile->surface.Get());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_FAST);
    cairo_pattern_set_matrix(pattern, &toTile);
    cairo_set_source(cr, pattern);
    cairo_mask_surface(cr, shape.raster->surface.Get(), shape.x, shape.y);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
    return true;
}

void CommandPainter::DrawText(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    if (!prepared.textMask) return;
    cairo_save(cr);
    SetColor(cr, command.color);
    cairo_set_matrix(cr, &prepared.textToDevice);
    cairo_mask_surface(cr, prepared.textMask->Get(), 0.0, 0.0);
    cairo_restore(cr);
}

void CommandPainter::BeginClip(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    cairo_save(cr);
    ClipToRect(cr, prepared.device, command.rect);
}

void CommandPainter::EndClip(cairo_t* cr) { cairo_restore(cr); }

void CommandPainter::BeginMask(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    cairo_save(cr);
    // The group below is only as large as the clip, so cut to the mask's rectangle first.
    ClipToRect(cr, prepared.device, command.rect);
    if (command.sprite) cairo_push_group(cr);
}

void CommandPainter::EndMask(cairo_t* cr, const DrawCommand& command, const PreparedCommand& prepared) {
    if (command.sprite) {
        cairo_pop_group_to_source(cr);
        const Placed shape = QuadRaster(RasterKey::Kind::Shape, command, prepared);
        if (shape.raster) cairo_mask_surface(cr, shape.raster->surface.Get(), shape.x, shape.y);
    }
    cairo_restore(cr);
}

}  // namespace hueleaf
