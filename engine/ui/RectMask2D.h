#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

// Clips everything below its object to its own rectangle; needs no graphic (scroll viewports).
class RectMask2D final : public Component {
    HUELEAF_COMPONENT(RectMask2D)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kRectMask2D; }
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] bool Contains(Vector2 screenPoint) const;
};

}  // namespace hueleaf
