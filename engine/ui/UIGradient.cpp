#include "engine/ui/UIGradient.h"

#include "engine/core/StateWriter.h"

namespace hueleaf {

void UIGradient::DescribeState(StateWriter& writer) const {
    writer.Set("color1", ColorUtility::ToHtmlStringRGBA(_color1));
    writer.Set("color2", ColorUtility::ToHtmlStringRGBA(_color2));
    writer.Set("angle", _angle);
    writer.Set("enabled", IsEnabled());
}

}  // namespace hueleaf
