#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace hueleaf {

// Children top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
    HUELEAF_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace hueleaf
