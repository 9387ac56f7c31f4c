/*
 * Chooses the uncoloured layer a hint should point at and works out the zoom that makes it easy to
 * see. Uncoloured gathers candidates from the picture, Pick ranks them by visibility and then
 * distance, and ScaleToShow turns a rectangle into a zoom. The functions keep no state, so
 * rectangles and view must come from the same moment and zoom.
 */
#include "game/painting/HintSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

namespace {
Vector2 CentreOf(const Rect& rect) { return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}; }
float SmallerSide(const Rect& rect) { return std::min(rect.width, rect.height); }
}  // namespace

std::vector<HintSearch::Candidate> HintSearch::Uncoloured(const Picture& picture) {
    std::vector<Candidate> candidates;
    for (const PictureLayer* layer : picture.Layers())
        if (!layer->IsColoured()) candidates.push_back({layer->Id(), layer->GetRectTransform()->WorldBounds()});
    return candidates;
}

bool HintSearch::IsHardToSee(const Rect& onScreen, const Rect& view) {
    // The smaller side decides, so a long thin strip counts as hard: 400 by 50 in a 912-pixel view
    // falls below 54.72, even when centred.
    return SmallerSide(onScreen) < kSmallFraction * SmallerSide(view) || !view.Contains(CentreOf(onScreen));
}

float HintSearch::DistanceToCentre(const Rect& onScreen, const Rect& view) {
    const Vector2 a = CentreOf(onScreen), b = CentreOf(view);
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::optional<HintSearch::Choice> HintSearch::Pick(const std::vector<Candidate>& candidates, const Rect& view) {
    const Candidate* best = nullptr;
    bool bestHard = false;
    float bestDistance = 0.0f;
    for (const Candidate& candidate : candidates) {
        const bool hard = IsHardToSee(candidate.OnScreen, view);
        const float distance = DistanceToCentre(candidate.OnScreen, view);
        // A hard-to-see region beats any easy one; among equals the nearer wins.
        const bool better = best == nullptr || (hard && !bestHard) || (hard == bestHard && distance < bestDistance);
        if (!better) continue;
        best = &candidate;
        bestHard = hard;
        bestDistance = distance;
    }
    if (best == nullptr) return std::nullopt;
    return Choice{best->LayerId, best->OnScreen, bestHard};
}

float HintSearch::ScaleToShow(const Rect& onScreen, const Rect& view, float currentScale, float maxScale) {
    const float side = SmallerSide(onScreen);
    const float wanted = kComfortFraction * SmallerSide(view);
    // With a 912-pixel view the wanted side is 145.92, so a 40-pixel side at scale 1 asks for
    // 3.648. A rectangle without size would divide by zero and takes the maximum instead.
    const float scale = side > 0.0f ? currentScale * wanted / side : maxScale;
    // The inner max keeps the bounds in order when the current zoom already exceeds maxScale,
    // since std::clamp is undefined with a low bound above the high one.
    return std::clamp(scale, currentScale, std::max(currentScale, maxScale));
}

}  // namespace hueleaf
