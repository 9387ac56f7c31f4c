#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace hueleaf {

class Picture;

// Which uncoloured region the hint shows. All rectangles are on screen (world space, pixels).
//
// - A region is hard to see when the smaller side of its rectangle, at the current zoom, is below
//   kSmallFraction of the view's smaller side, or when its centre lies outside the view (zoomed
//   or panned away).
// - Nearest means the least straight-line distance from the region's centre to the view's centre.
//
// The hint picks the nearest hard-to-see region; when every uncoloured region is easy to see it
// picks the nearest of them, to be shown where it is. Coloured regions are never candidates.
class HintSearch {
public:
    // Below about a fingertip on the phone layout (0.06 of the 912-pixel view is 55 pixels).
    static constexpr float kSmallFraction = 0.06f;
    // A region the hint zooms to shows its smaller side at least this share of the view's.
    static constexpr float kComfortFraction = 0.16f;

    struct Candidate {
        int LayerId = 0;
        Rect OnScreen;
    };
    struct Choice {
        int LayerId = 0;
        Rect OnScreen;
        bool HardToSee = false;
        friend bool operator==(const Choice&, const Choice&) = default;
    };

    // The picture's uncoloured layers with where each is on screen, in region order.
    [[nodiscard]] static std::vector<Candidate> Uncoloured(const Picture& picture);
    [[nodiscard]] static bool IsHardToSee(const Rect& onScreen, const Rect& view);
    [[nodiscard]] static float DistanceToCentre(const Rect& onScreen, const Rect& view);
    // None when there are no candidates; ties go to the earlier candidate.
    [[nodiscard]] static std::optional<Choice> Pick(const std::vector<Candidate>& candidates, const Rect& view);
    // The zoom at which `onScreen` (seen at `currentScale`) shows comfortably: never less than the
    // current zoom, never more than `maxScale`.
    [[nodiscard]] static float ScaleToShow(const Rect& onScreen, const Rect& view, float currentScale, float maxScale);
};

}  // namespace hueleaf
