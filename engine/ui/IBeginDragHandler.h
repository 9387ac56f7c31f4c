#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// A pressed pointer moved past the drag threshold; the drag handler on the same component gets the drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
