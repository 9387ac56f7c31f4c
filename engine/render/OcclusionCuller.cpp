/*
 * Finds which draw list entries are hidden by opaque images drawn later. Gather walks the list
 * once and records each image's opaque rectangle with its index; Show then subtracts the later
 * rectangles from one entry's visible area. Gather must run first on the same list, since Show
 * takes its indices from there. Both use scratch members, so calls on one culler must not overlap.
 */
#include "engine/render/OcclusionCuller.h"

#include <algorithm>

#include "engine/render/DirtyRegion.h"

namespace hueleaf {

namespace {

// A clip's edge pixels may be cut through (its rectangle need not lie on whole pixels), so only
// what lies a pixel inside its bounds is surely kept whole.
PixelRect SurelyInside(const PixelRect& clip) { return {clip.x + 1, clip.y + 1, clip.width - 2, clip.height - 2}; }

}  // namespace

void OcclusionCuller::Gather(const DrawList& list, const std::vector<PreparedCommand>& prepared) {
    _occluders.clear();
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        switch (commands[i].op) {
        case DrawOp::PushMask:
            // Lands on the mask's own Pop, which the loop's ++i then steps past, so that Pop
            // cannot close an outer clip.
            i = prepared[i].pop;  // nothing under a mask is surely opaque
            break;
        case DrawOp::PushClip:
            // A clip two pixels wide or less becomes empty here, and images inside it then hide
            // nothing.
            _clips.push_back(SurelyInside(prepared[i].bounds));
            // The top of the stack is thus the overlap of the open clips, and an image needs
            // cutting to that one only.
            if (_clips.size() > 1) _clips.back() = _clips.back().Intersect(_clips[_clips.size() - 2]);
            break;
        case DrawOp::Pop:
            if (!_clips.empty()) _clips.pop_back();
            break;
        case DrawOp::Image: {
            const PixelRect hides = _clips.empty() ? prepared[i].hides : prepared[i].hides.Intersect(_clips.back());
            if (!hides.Empty()) _occluders.push_back({i, hides});
            break;
        }
        case DrawOp::Text:
            break;
        }
    }
    _clips.clear();
}

OcclusionCuller::Showing OcclusionCuller::Show(std::size_t index, const PixelRect& bounds,
                                               const std::vector<PixelRect>& area, std::vector<PixelRect>& pieces) {
    // Gather adds occluders in rising index order, which this binary search relies on. It starts
    // past `index` itself, so an entry cannot hide itself.
    auto after = std::upper_bound(_occluders.begin(), _occluders.end(), index,
                                  [](std::size_t i, const Occluder& occluder) { return i < occluder.index; });
    bool covered = false;
    for (auto it = after; it != _occluders.end() && !covered; ++it) covered = it->hides.Intersects(bounds);
    if (!covered) return Showing::Whole;
    pieces.clear();
    for (const PixelRect& rect : area)
        if (const PixelRect piece = rect.Intersect(bounds); !piece.Empty()) pieces.push_back(piece);
    for (auto it = after; it != _occluders.end() && !pieces.empty(); ++it) {
        if (!it->hides.Intersects(bounds)) continue;
        _left.clear();
        for (const PixelRect& piece : pieces) DirtyRegion::CutOut(piece, it->hides, _left);
        pieces.swap(_left);
    }
    return pieces.empty() ? Showing::Not : Showing::Partly;
}

}  // namespace hueleaf
