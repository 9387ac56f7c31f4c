#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hueleaf {

class Canvas;
class RectTransform;

// Stretches a child of a root canvas over its canvas and past the bands the letterboxed canvas
// leaves at its sides or above and below it: a backdrop or a dialog's veil then covers, and takes
// the taps of, the whole window, whatever its shape.
class ScreenFill final : public Component {
    HUELEAF_COMPONENT(ScreenFill)
public:
    // Fits the object now (done on enable and whenever the screen changes).
    void Apply();
    // Keeps the shape of the object's sprite: it grows to cover the window and what runs past
    // the window's edges is not seen, so round art stays round on a wide window.
    void SetKeepsAspect(bool keeps) { _keepsAspect = keeps; }

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    [[nodiscard]] const Canvas* OwnCanvas() const;
    void CoverKeepingAspect(RectTransform& rect, Vector2 band);

    std::uint64_t _fittedScreenVersion = 0;
    bool _fittedFollows = false;
    bool _keepsAspect = false;
};

}  // namespace hueleaf
