#pragma once
#include "engine/core/Component.h"

namespace hueleaf {

// Marks the object that holds the tutorial's pointing hands in the colouring screen's layout.
class TutorialManager : public Component {
    HUELEAF_COMPONENT(TutorialManager)
};

}  // namespace hueleaf
