/*
 * Runs the stored layout function when the orientation differs from the last one handled.
 */
#include "engine/ui/OrientationSwitch.h"

#include <utility>

#include "engine/core/StateWriter.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

void OrientationSwitch::SetArrange(Arrange arrange) {
    _arrange = std::move(arrange);
    // An empty optional equals neither true nor false, so the new function runs even without a
    // turn.
    _landscape.reset();
    ApplyIfTurned();
}

void OrientationSwitch::LateUpdate() { ApplyIfTurned(); }

void OrientationSwitch::ApplyIfTurned() {
    const bool landscape = Screen::IsLandscape();
    if (!_arrange || _landscape == landscape) return;
    _landscape = landscape;
    _arrange(landscape);
}

void OrientationSwitch::DescribeState(StateWriter& writer) const { writer.Set("landscape", IsLandscape()); }

}  // namespace hueleaf
