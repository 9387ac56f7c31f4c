#pragma once
#include "platform/LocalDateTime.h"

namespace hueleaf {

// The computer's wall clock in its local time zone.
class SystemClock {
public:
    [[nodiscard]] static LocalDateTime LocalNow();
};

}  // namespace hueleaf
