#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace hueleaf {

class Canvas;

// Stretches a child of a root canvas over its canvas and, on a landscape screen, past the bands the
// letterboxed canvas leaves at its sides: a backdrop or a dialog's veil then covers, and takes the
// taps of, what a wider canvas shows there. In portrait it fills its canvas, like a plain stretch.
class ScreenFill final : public Component {
    HUELEAF_COMPONENT(ScreenFill)
public:
    // Fits the object now (done on enable and whenever the screen changes).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    [[nodiscard]] const Canvas* OwnCanvas() const;

    std::uint64_t _fittedScreenVersion = 0;
    bool _fittedFollows = false;
};

}  // namespace hueleaf
