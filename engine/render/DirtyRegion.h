#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/PixelRect.h"

namespace hueleaf {

// Turns the damage of a frame into a few rectangles to redraw and upload: cut to the frame,
// overlapping or nearly adjacent ones merged, and at most a handful left, so the clip stays
// cheap. Every damaged pixel stays covered.
class DirtyRegion {
public:
    static constexpr std::size_t kMaxRects = 12;
    [[nodiscard]] static std::vector<PixelRect> Simplify(std::vector<PixelRect> rects, const PixelRect& frame,
                                                         std::size_t maxRects = kMaxRects);
    // Appends to `left` what remains of `piece` once `hole` is taken out: the bands above and
    // below the hole and beside it, at most four rectangles (`piece` itself when they miss).
    static void CutOut(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& left);

private:
    // Pixels a merge would redraw that neither rectangle needed.
    [[nodiscard]] static long long Waste(const PixelRect& a, const PixelRect& b);
    static void MergeCheapPairs(std::vector<PixelRect>& rects);
    static void MergeDownTo(std::vector<PixelRect>& rects, std::size_t maxRects);
};

}  // namespace hueleaf
