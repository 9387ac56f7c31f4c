#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class RawImage;

// Scrolls the texture of the image on its own object, endlessly, by moving only the texture
// rectangle (the texture itself is never touched).
class ScrollRawImage final : public Component {
    HUELEAF_COMPONENT(ScrollRawImage)
public:
    // Set in the layout: texture-coordinate units per second.
    void SetSpeed(float x, float y) {
        _x = x;
        _y = y;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    float _x = 0.0f;
    float _y = 0.0f;
    Ref<RawImage> _imageToScroll;
};

}  // namespace hueleaf
