#pragma once

#include "engine/ui/PointerEventData.h"

namespace hueleaf {

// A pressed pointer moves while dragging this handler. Dragging starts once the pointer moved
// past the event system's drag threshold, unless the handler asks to follow every movement.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    // False: dragging starts at the first movement (a slider follows the finger at once).
    [[nodiscard]] virtual bool UseDragThreshold() const { return true; }
};

}  // namespace hueleaf
