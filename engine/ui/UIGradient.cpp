/*
 * Copies the settings of an object's gradient into a paint for drawing and writes them out as
 * state.
 */
#include "engine/ui/UIGradient.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/draw/DrawCommand.h"

namespace hueleaf {

// A disabled component does not end the search, so a later enabled one can supply the paint.
GradientPaint UIGradient::PaintOn(const GameObject& object) {
    for (const UIGradient* gradient : object.GetComponents<UIGradient>())
        if (gradient->IsEnabled()) return {true, gradient->Color1(), gradient->Color2(), gradient->Angle()};
    return {};
}

void UIGradient::DescribeState(StateWriter& writer) const {
    writer.Set("color1", ColorUtility::ToHtmlStringRGBA(_color1));
    writer.Set("color2", ColorUtility::ToHtmlStringRGBA(_color2));
    writer.Set("angle", _angle);
    writer.Set("enabled", IsEnabled());
}

}  // namespace hueleaf
