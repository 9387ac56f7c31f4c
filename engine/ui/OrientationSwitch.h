#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace hueleaf {

class StateWriter;

// Lays a screen out for the orientation it is seen in: calls its layout function as soon as it is
// given one, and again whenever the screen turns between portrait and landscape (a window resized
// across 4:3), so a canvas that follows the orientation always has its children where they fit.
class OrientationSwitch final : public Component {
    HUELEAF_COMPONENT(OrientationSwitch)
public:
    using Arrange = std::function<void(bool landscape)>;

    // Arranges the screen for the current orientation now.
    void SetArrange(Arrange arrange);
    // The orientation the screen was last arranged for.
    [[nodiscard]] bool IsLandscape() const { return _landscape.value_or(false); }

    void DescribeState(StateWriter& writer) const override;

protected:
    void LateUpdate() override;

private:
    void ApplyIfTurned();

    Arrange _arrange;
    std::optional<bool> _landscape;
};

}  // namespace hueleaf
