#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace hueleaf {

// Children left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
    HUELEAF_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace hueleaf
