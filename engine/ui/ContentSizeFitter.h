#pragma once

#include "engine/core/Component.h"

namespace hueleaf {

// Sizes its object to the preferred size of the layout group on the same object, along the axes
// asked for (applied by that group before it places the children; alone it does nothing). The
// rectangle grows around its pivot: a scroll content pivoted at its top grows downwards.
class ContentSizeFitter final : public Component {
    HUELEAF_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, PreferredSize };

    [[nodiscard]] FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    [[nodiscard]] FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace hueleaf
