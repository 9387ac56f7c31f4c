#pragma once
#include "engine/core/Event.h"

namespace hueleaf {

// A shared, authored channel that passes one number from whoever raises it to its listeners.
class FloatEventChannelSO {
public:
    void RaiseEvent(float value) { onEventRaise.Invoke(value); }

    Event<float> onEventRaise;
};

}  // namespace hueleaf
