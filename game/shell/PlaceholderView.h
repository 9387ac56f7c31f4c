#pragma once
#include "game/base/UIView.h"

namespace hueleaf {

// The stand-in screen of a scene whose real screens are not built yet: it only shows and hides.
class PlaceholderView final : public UIView {
    HUELEAF_COMPONENT(PlaceholderView)
};

}  // namespace hueleaf
