/*
 * Finds an overlay texture by linear search; the first entry of the kind decides, even if its
 * sprite is empty.
 */
#include "game/content/OverlaySpriteConfigCollection.h"

namespace hueleaf {

std::shared_ptr<const Sprite> OverlaySpriteConfigCollection::GetOverlay(OverlayType overlayType) const {
    for (const auto& config : Configs)
        if (config.Type == overlayType) return config.Sprite;
    return nullptr;
}

}  // namespace hueleaf
