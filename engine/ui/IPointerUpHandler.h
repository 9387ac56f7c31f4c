#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// The pointer that pressed this handler was released, or its press was taken over by a drag or pinch.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
