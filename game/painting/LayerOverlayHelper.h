#pragma once
#include <memory>

#include "game/base/OverlayType.h"

namespace hueleaf {

class OverlaySpriteConfigCollection;
class Sprite;

// Finds the texture of an overlay kind. The catalogue is fetched from ConfigManager the first
// time it is needed and kept for the rest of the run.
class LayerOverlayHelper {
public:
    LayerOverlayHelper() = delete;

    // None when the catalogue or its entry for that kind is missing.
    [[nodiscard]] static std::shared_ptr<const Sprite> GetOverlaySprite(OverlayType type);

    // Shared reference to the overlay catalogue; none until first needed.
    static std::shared_ptr<const ::hueleaf::OverlaySpriteConfigCollection> OverlaySpriteConfigCollection;
};

}  // namespace hueleaf
