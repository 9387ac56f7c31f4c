#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// The dragging pointer was released (or the drag was taken over by a pinch).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
