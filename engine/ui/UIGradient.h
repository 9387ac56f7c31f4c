#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace hueleaf {

class GameObject;
struct GradientPaint;

// Two-colour gradient over the image on the same object, drawn instead of its flat tint while
// this component is enabled. The angle turns the direction the gradient runs in: at 0 degrees
// Color1 is on the left and Color2 on the right; positive angles turn counter-clockwise.
class UIGradient final : public Component {
    HUELEAF_COMPONENT(UIGradient)
public:
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] const Color& Color1() const { return _color1; }
    void SetColor1(const Color& color) { _color1 = color; }
    [[nodiscard]] const Color& Color2() const { return _color2; }
    void SetColor2(const Color& color) { _color2 = color; }
    // Degrees.
    [[nodiscard]] float Angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }

    // The paint of the first enabled gradient on `object`; a disabled paint (the flat tint) when
    // there is none.
    [[nodiscard]] static GradientPaint PaintOn(const GameObject& object);

    void DescribeState(StateWriter& writer) const override;

private:
    Color _color1 = Color::White();
    Color _color2 = Color::Black();
    float _angle = 0.0f;
};

}  // namespace hueleaf
