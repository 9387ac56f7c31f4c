#pragma once
#include <memory>
#include <vector>

#include "game/content/ConfigCollection.h"
#include "game/content/OverlaySpriteConfig.h"

namespace hueleaf {

// The overlay textures, one entry per overlay kind that has one.
class OverlaySpriteConfigCollection : public ConfigCollection {
public:
    std::vector<OverlaySpriteConfig> Configs;

    // The texture of the first entry of that kind; none (silently) when there is none.
    [[nodiscard]] std::shared_ptr<const Sprite> GetOverlay(OverlayType overlayType) const;
};

}  // namespace hueleaf
