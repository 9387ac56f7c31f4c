#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// The mouse wheel turned over the handler's object or below it.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace hueleaf
