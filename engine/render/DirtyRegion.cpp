/*
 * Stateless geometry on pixel rectangles. Simplification cuts the damage to the frame, then merges
 * in two stages: cheap merges first, then forced ones until the limit is met. Each merge puts the
 * union in place of a pair, so the covered area can grow but not shrink. Cutting a hole out of a
 * rectangle is a separate operation.
 */
#include "engine/render/DirtyRegion.h"

#include <limits>

namespace hueleaf {

namespace {
// Beyond this many pieces the pairwise merging costs more than redrawing their bounding box.
constexpr std::size_t kMaxPiecesToMerge = 64;
}  // namespace

long long DirtyRegion::Waste(const PixelRect& a, const PixelRect& b) {
    // The overlap is subtracted once because the two areas count it twice.
    return a.Union(b).Area() - (a.Area() + b.Area() - a.Intersect(b).Area());
}

std::vector<PixelRect> DirtyRegion::Simplify(std::vector<PixelRect> rects, const PixelRect& frame,
                                             std::size_t maxRects) {
    std::vector<PixelRect> pieces;
    for (const PixelRect& rect : rects)
        if (PixelRect cut = rect.Intersect(frame); !cut.Empty()) pieces.push_back(cut);
    if (pieces.size() > kMaxPiecesToMerge) {
        PixelRect all;
        for (const PixelRect& piece : pieces) all = all.Union(piece);
        return {all};
    }
    MergeCheapPairs(pieces);
    // At least one rectangle must be allowed: with a limit of 0, MergeDownTo would reach a single
    // rectangle and have no pair left to merge.
    MergeDownTo(pieces, maxRects < 1 ? 1 : maxRects);
    return pieces;
}

void DirtyRegion::MergeCheapPairs(std::vector<PixelRect>& rects) {
    bool merged = true;
    while (merged) {
        // After a merge the scan starts over, since the larger rectangle may now suit one that was
        // rejected before. Two 10 by 10 squares with a gap of 10 waste 100, within 200 / 4 + 64 =
        // 114, and merge; with a gap of 20 they waste 200 and stay apart.
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                // Overlapping, touching or close pieces are cheaper drawn as one.
                if (Waste(rects[i], rects[j]) > (rects[i].Area() + rects[j].Area()) / 4 + 64) continue;
                rects[i] = rects[i].Union(rects[j]);
                rects.erase(rects.begin() + static_cast<long>(j));
                merged = true;
            }
    }
}

void DirtyRegion::MergeDownTo(std::vector<PixelRect>& rects, std::size_t maxRects) {
    while (rects.size() > maxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (long long waste = Waste(rects[i], rects[j]); waste < best) {
                    best = waste;
                    bestI = i;
                    bestJ = j;
                }
        rects[bestI] = rects[bestI].Union(rects[bestJ]);
        rects.erase(rects.begin() + static_cast<long>(bestJ));
    }
}

void DirtyRegion::CutOut(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& left) {
    const PixelRect hidden = piece.Intersect(hole);
    if (hidden.Empty()) {
        left.push_back(piece);
        return;
    }
    // The bands never overlap. A 10 by 10 piece with a 2 by 2 hole at (4, 4) leaves areas of 40,
    // 40, 8 and 8, together 96. A piece wholly inside the hole leaves nothing.
    const PixelRect bands[] = {{piece.x, piece.y, piece.width, hidden.y - piece.y},
                               {piece.x, hidden.Bottom(), piece.width, piece.Bottom() - hidden.Bottom()},
                               {piece.x, hidden.y, hidden.x - piece.x, hidden.height},
                               {hidden.Right(), hidden.y, piece.Right() - hidden.Right(), hidden.height}};
    for (const PixelRect& band : bands)
        if (!band.Empty()) left.push_back(band);
}

}  // namespace hueleaf
