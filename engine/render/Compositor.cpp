/*
 * Brings a frame up to date with a draw list in a fixed sequence: the commands are prepared,
 * compared with the previous list to find the damage, the damage is reduced to a few rectangles,
 * and only then is anything painted. The prepared commands run parallel to the list, so one index
 * serves both, and the stored index of the matching Pop lets a walk jump over a whole clip or
 * mask. The dirty rectangles must be settled before painting, because the touching, hiding and
 * occlusion tests all read them.
 */
#include "engine/render/Compositor.h"

#include "engine/render/CommandGeometry.h"
#include "engine/render/DirtyRegion.h"

namespace hueleaf {

namespace {
// The rasters kept between frames are bounded by this many frames' worth of pixels: enough for
// every shape on a full screen and the screens just left, far less than a fixed large budget.
constexpr std::size_t kFramesOfRasters = 4;
}  // namespace

void Compositor::SetClearColor(const Color& color) {
    if (color == _clearColor) return;
    _clearColor = color;
    // The damage tracker compares draw lists and knows nothing of the clear colour, so a new
    // colour has to force the whole frame itself.
    _invalid = true;
}

const std::vector<PixelRect>& Compositor::Composite(const DrawList& list, FrameBuffer& frame) {
    if (frame.Width() != _frameWidth || frame.Height() != _frameHeight) {
        _frameWidth = frame.Width();
        _frameHeight = frame.Height();
        _invalid = true;
        // For a 1920 by 1080 frame this comes to 4 * 1920 * 1080 * 4 = 33,177,600.
        _cache.SetBudget(kFramesOfRasters * static_cast<std::size_t>(frame.Width()) * frame.Height() * 4);
    }
    _cache.BeginFrame();
    _painter.BeginFrame();
    CommandGeometry::Prepare(list, frame.Height(), _text, _prepared, _open);
    std::vector<PixelRect> damage = _damage.Update(list, _prepared, frame.Bounds());
    // Update has to run even when its answer is replaced here, since it also stores this list as
    // the one the next call is compared with.
    if (_invalid) damage = {frame.Bounds()};
    _invalid = false;
    _dirty = DirtyRegion::Simplify(std::move(damage), frame.Bounds());
    _lastDrawn = 0;
    if (!_dirty.empty()) Paint(list, frame);
    // The result refers to a member that the next Composite overwrites, so a caller needing the
    // rectangles longer must copy them.
    return _dirty;
}

bool Compositor::Touches(const PixelRect& bounds) const {
    for (const PixelRect& dirty : _dirty)
        if (dirty.Intersects(bounds)) return true;
    return false;
}

std::optional<std::size_t> Compositor::LastHidingAll(const DrawList& list) {
    // The box round all dirty pieces makes the first test stricter than it need be: pieces
    // spanning x 0 to 10 and 90 to 100 ask for cover from 0 to 100. HidesAll is given the pieces
    // themselves instead.
    PixelRect damage;
    for (const PixelRect& dirty : _dirty) damage = damage.Union(dirty);
    std::optional<std::size_t> last;
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawOp op = commands[i].op;
        if (op == DrawOp::PushClip || op == DrawOp::PushMask)
            i = _prepared[i].pop;  // what is inside is cut by the clip or mask
        else if (op == DrawOp::Image && (_prepared[i].hides.Intersect(damage) == damage ||
                                         _painter.HidesAll(commands[i], _prepared[i], _dirty)))
            last = i;
    }
    return last;
}

// Uses the same skips as Paint, so rasters are planned only for images that will show. `first` is
// 0 or an entry found outside every clip and mask, so the walk never starts inside an open one.
void Compositor::MakeMissingRasters(const DrawList& list, std::size_t first) {
    const auto& commands = list.Commands();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const PreparedCommand& prepared = _prepared[i];
        switch (command.op) {
        case DrawOp::Image:
            // Only the verdict matters here; the pieces left in _showing are scratch that the next
            // query may replace.
            if (Touches(prepared.bounds) &&
                _occlusion.Show(i, prepared.bounds, _dirty, _showing) != OcclusionCuller::Showing::Not)
                _painter.Plan(command, prepared);
            break;
        case DrawOp::PushClip:
        case DrawOp::PushMask:
            // A mask round a single entry may draw it its own way: that entry is left to the draw.
            if (!Touches(prepared.bounds) || (command.op == DrawOp::PushMask && prepared.pop == i + 2))
                i = prepared.pop;
            break;
        case DrawOp::Text:
        case DrawOp::Pop:
            break;
        }
    }
    _painter.BuildPlanned(_workers);
}

void Compositor::DrawShowingPart(cairo_t* cr, std::size_t index, const DrawCommand& command,
                                 const PreparedCommand& prepared) {
    const OcclusionCuller::Showing showing = _occlusion.Show(index, prepared.bounds, _dirty, _showing);
    if (showing == OcclusionCuller::Showing::Not) return;
    if (showing == OcclusionCuller::Showing::Partly) {
        cairo_save(cr);
        // The showing pieces are in frame pixels, so their path is built without any transform.
        // cairo_clip can only narrow the clip already in force, so the damage and the enclosing
        // clips still bound the drawing.
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        for (const PixelRect& piece : _showing) cairo_rectangle(cr, piece.x, piece.y, piece.width, piece.height);
        cairo_clip(cr);
    }
    if (command.op == DrawOp::Image)
        _painter.DrawImage(cr, command, prepared);
    else
        _painter.DrawText(cr, command, prepared);
    ++_lastDrawn;
    if (showing == OcclusionCuller::Showing::Partly) cairo_restore(cr);
}

void Compositor::Paint(const DrawList& list, FrameBuffer& frame) {
    cairo_t* cr = cairo_create(frame.Surface());
    // Dirty rectangles may overlap. Under cairo's default winding rule the overlap still counts as
    // inside, so one path can hold them all.
    for (const PixelRect& dirty : _dirty) cairo_rectangle(cr, dirty.x, dirty.y, dirty.width, dirty.height);
    cairo_clip(cr);
    // Under an opaque entry that covers all the damage nothing shows, not even the clear colour.
    const std::optional<std::size_t> hiding = LastHidingAll(list);
    if (!hiding) {
        // SOURCE replaces the old pixels, alpha included, where OVER would blend a translucent
        // clear colour with the previous frame. Entries need OVER again afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }

    // Has to come before the next call, since both the raster planning and the drawing ask
    // _occlusion about entries by index.
    _occlusion.Gather(list, _prepared);
    MakeMissingRasters(list, hiding.value_or(0));
    const auto& commands = list.Commands();
    std::vector<std::size_t>& open = _open;
    // Prepare was handed this same vector, so whatever it left there must go before the walk.
    open.clear();
    for (std::size_t i = hiding.value_or(0); i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const PreparedCommand& prepared = _prepared[i];
        switch (command.op) {
        case DrawOp::Image:
        case DrawOp::Text:
            if (Touches(prepared.bounds)) DrawShowingPart(cr, i, command, prepared);
            break;
        case DrawOp::PushClip:
        case DrawOp::PushMask:
            if (!Touches(prepared.bounds)) {
                i = prepared.pop;  // nothing inside can reach the damage: skip to the Pop
                break;
            }
            // A mask around a single textured overlay: one pass, no offscreen group.
            if (command.op == DrawOp::PushMask && prepared.pop == i + 2 && commands[i + 1].op == DrawOp::Image &&
                _painter.DrawThroughMask(cr, command, prepared, commands[i + 1], _prepared[i + 1])) {
                // This path bypasses DrawShowingPart, so the entry is counted here.
                _lastDrawn += Touches(_prepared[i + 1].bounds) ? 1 : 0;
                i = prepared.pop;
                break;
            }
            if (command.op == DrawOp::PushClip)
                _painter.BeginClip(cr, command, prepared);
            else
                _painter.BeginMask(cr, command, prepared);
            open.push_back(i);
            break;
        case DrawOp::Pop:
            // A Pop with no open Push is ignored.
            if (open.empty()) break;
            if (commands[open.back()].op == DrawOp::PushClip)
                _painter.EndClip(cr);
            else
                _painter.EndMask(cr, commands[open.back()], _prepared[open.back()]);
            open.pop_back();
            break;
        }
    }
    // An unbalanced list still leaves the frame in a finished state.
    while (!open.empty()) {
        if (commands[open.back()].op == DrawOp::PushClip)
            _painter.EndClip(cr);
        else
            _painter.EndMask(cr, commands[open.back()], _prepared[open.back()]);
        open.pop_back();
    }
    cairo_destroy(cr);
    // cairo may hold back drawing; flushing completes it before the pixels are read directly.
    cairo_surface_flush(frame.Surface());
}

}  // namespace hueleaf
