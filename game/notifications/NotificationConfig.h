#pragma once
#include <vector>

#include "game/notifications/NotiData.h"

namespace hueleaf {

// The authored notification configuration: the channels and the per-type settings, in order.
struct NotificationConfig {
    std::vector<NotiData> dataList;

    // The first entry serving `type`, or none (also when the list is empty).
    [[nodiscard]] const NotiData* FindByType(NotiType type) const;
};

}  // namespace hueleaf
