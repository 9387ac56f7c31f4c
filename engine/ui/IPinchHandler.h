#pragma once

#include "engine/ui/PinchEventData.h"

namespace hueleaf {

// A zoom step over the handler's object: two fingers pinching on it, Ctrl + wheel or a trackpad zoom.
class IPinchHandler {
public:
    virtual ~IPinchHandler() = default;
    virtual void OnPinch(PinchEventData& eventData) = 0;
};

}  // namespace hueleaf
