#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace hueleaf {

class Picture;
class PictureLayer;

// Finds where to tap so that a given layer of a picture on screen receives the tap: a point on the
// layer's own pixels where no other graphic lies on top (regions drawn later, the outline's taps
// pass through anyway). Used by the script driver's tap-layer command and by tests that tap
// through real hit testing.
class PictureTapFinder {
public:
    PictureTapFinder() = delete;

    // A screen point (pixels, lower-left origin) where the layer is the topmost hit, preferring
    // points well inside it; none when the layer is missing, hidden or covered everywhere.
    [[nodiscard]] static std::optional<Vector2> FindLayerPoint(const Picture& picture, int layerId);
    // The same search, answering the point in the layer's own coordinates (they stay true while
    // the picture is zoomed or moved).
    [[nodiscard]] static std::optional<Vector2> FindLayerLocalPoint(const PictureLayer& layer);
    // Whether a tap at the screen point reaches the layer first.
    [[nodiscard]] static bool IsTopmostAt(const PictureLayer& layer, Vector2 screen);
};

}  // namespace hueleaf
