#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// Press and release on this handler's object (or below it) with no drag or pinch in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
