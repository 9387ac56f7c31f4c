#pragma once
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class Picture;

// Remembers, for the picture being tapped, where each layer was found tappable (in the layer's
// own coordinates), so a script that taps a large picture layer after layer searches each layer
// once. A remembered point is checked with a single hit test before it is used: when the picture
// was zoomed or moved, or something now covers the point, the layer is searched again.
class PictureTapCache {
public:
    // A screen point where the layer is the topmost hit, as PictureTapFinder::FindLayerPoint.
    [[nodiscard]] std::optional<Vector2> FindLayerPoint(const Picture& picture, int layerId);
    // Searches run since the cache was made (tests check that repeated taps reuse their point).
    [[nodiscard]] int Searches() const { return _searches; }

private:
    Ref<const Picture> _picture;
    std::unordered_map<int, Vector2> _localPoints;
    int _searches = 0;
};

}  // namespace hueleaf
