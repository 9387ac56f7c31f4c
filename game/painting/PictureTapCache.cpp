/*
 * Answers where to tap a layer by reusing a point found earlier, and falls back to
 * PictureTapFinder's grid search when that point no longer reaches the layer.
 */
#include "game/painting/PictureTapCache.h"

#include "engine/core/RectTransform.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/PictureTapFinder.h"

namespace hueleaf {

std::optional<Vector2> PictureTapCache::FindLayerPoint(const Picture& picture, int layerId) {
    // Points are keyed by layer id alone, so those found on another picture must be dropped first.
    if (_picture.Get() != &picture) {
        _picture = &picture;
        _localPoints.clear();
    }
    const PictureLayer* layer = picture.GetLayer(layerId);
    if (layer == nullptr) return std::nullopt;
    const RectTransform* rect = layer->GetRectTransform();
    if (auto known = _localPoints.find(layerId); known != _localPoints.end()) {
        const Vector2 screen = rect->TransformPoint(known->second);
        if (layer->GetGameObject()->ActiveInHierarchy() && PictureTapFinder::IsTopmostAt(*layer, screen)) return screen;
        _localPoints.erase(known);
    }
    // A failed search counts too but stores nothing, so the next call for that layer searches
    // again.
    ++_searches;
    const auto local = PictureTapFinder::FindLayerLocalPoint(*layer);
    if (!local) return std::nullopt;
    _localPoints[layerId] = *local;
    return rect->TransformPoint(*local);
}

}  // namespace hueleaf
