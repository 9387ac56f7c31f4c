#pragma once
#include "engine/core/Event.h"

namespace hueleaf {

// A shared, authored channel that tells its listeners something happened.
class VoidEventChannelSO {
public:
    void RaiseEvent() { onEventRaise.Invoke(); }

    Event<> onEventRaise;
};

}  // namespace hueleaf
