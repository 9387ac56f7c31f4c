#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class MiniatureSnapshot;
class ScrollRect;

// Looks after the miniatures of one scroll view's cells, on the scroll view's object: each frame
// only the cells near the viewport (found through the content's layout) are asked to show or snap
// their miniature, and those holding pixels they may let go of are followed until they do. A list
// of thousands of cells costs per frame what the few in view cost.
class MiniatureSweep : public Component {
    HUELEAF_COMPONENT(MiniatureSweep)
public:
    // The number of cells looked at in the last frame (in view, near it, or still followed).
    [[nodiscard]] std::size_t LastLookedAt() const { return _lastLookedAt; }

protected:
    void LateUpdate() override;

private:
    // The cells near the viewport, or every cell when the layout cannot tell.
    [[nodiscard]] std::vector<Ref<MiniatureSnapshot>> NearCells(const ScrollRect& scroll) const;

    std::vector<Ref<MiniatureSnapshot>> _followed;
    std::size_t _lastLookedAt = 0;
};

}  // namespace hueleaf
