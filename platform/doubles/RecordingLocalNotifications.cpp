/*
 * Hands out blank notifications with rising ids and withdraws scheduled ones by id.
 */
#include "platform/doubles/RecordingLocalNotifications.h"

#include <algorithm>

namespace hueleaf {

std::optional<LocalNotification> RecordingLocalNotifications::CreateNotification() {
    // A refused creation uses up no id, so the numbering stays gapless.
    if (!_creates) return std::nullopt;
    LocalNotification notification;
    notification.Id = _nextId++;
    return notification;
}

void RecordingLocalNotifications::CancelPending(int id) {
    std::erase_if(_pending, [id](const LocalNotification& pending) { return pending.Id == id; });
}

}  // namespace hueleaf
