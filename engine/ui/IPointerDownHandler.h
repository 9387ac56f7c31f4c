#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// A pointer was pressed on the handler's object or below it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
