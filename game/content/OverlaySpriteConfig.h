#pragma once
#include <memory>

#include "engine/draw/Sprite.h"
#include "game/base/OverlayType.h"

namespace hueleaf {

// The texture drawn (tiled) over a layer painted with one overlay kind.
struct OverlaySpriteConfig {
    ::hueleaf::OverlayType Type = ::hueleaf::OverlayType::Normal;
    std::shared_ptr<const ::hueleaf::Sprite> Sprite;
};

}  // namespace hueleaf
