/*
 * Searches the entries in list order. The returned pointer refers into dataList, so changing the
 * list can invalidate it.
 */
#include "game/notifications/NotificationConfig.h"

#include <algorithm>

namespace hueleaf {

const NotiData* NotificationConfig::FindByType(NotiType type) const {
    const auto found = std::find_if(dataList.begin(), dataList.end(),
                                    [type](const NotiData& entry) { return entry.notiType == type; });
    return found == dataList.end() ? nullptr : &*found;
}

}  // namespace hueleaf
