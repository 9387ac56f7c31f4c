#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalDateTime.h"

namespace hueleaf {

// A channel reminders are posted in; the player can tell the system how each one behaves.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// One local notification as the game hands it over. `Group` is the channel it is posted in.
struct LocalNotification {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::string Group;
    LocalDateTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<int> BadgeNumber;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// The device's local notifications: channels, notifications posted at a local date and time (also
// while the game is not running), cancelling, and the posting permission. Pending notifications
// outlive the game's process; keeping them across restarts is the service's business.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Registers the channels; called once per run before the first notification.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // Asks for permission to post; the answer (true: allowed). Never shows anything in the way.
    virtual bool RequestPermission() = 0;
    // A fresh notification with its own identifier, or none when the service cannot make one.
    [[nodiscard]] virtual std::optional<LocalNotification> CreateNotification() = 0;
    // Posts `notification` at its delivery time.
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Forgets every notification not delivered yet / the one with this identifier.
    virtual void CancelAllPending() = 0;
    virtual void CancelPending(int id) = 0;
    // Takes every delivered notification of the app off the screen.
    virtual void CancelAllDisplayed() = 0;
    // Whether this run was started by opening one of the app's notifications.
    [[nodiscard]] virtual bool OpenedFromNotification() = 0;

    // The player's reminders switch. Off: nothing is posted (pending ones are kept and come back
    // when it is switched on again). On by default.
    virtual void SetRemindersOn(bool on) = 0;
    [[nodiscard]] virtual bool RemindersOn() = 0;
    // Whether reminders can reach the player at all (a page closed is gone, so a browser's
    // cannot): where not, the settings say so instead of offering the switch.
    [[nodiscard]] virtual bool CanRemind() { return true; }
};

}  // namespace hueleaf
