#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/LocalNotifications.h"

namespace hueleaf {

// Journals every call that acts (service "notifications"): one "Schedule" per notification with
// its title, body, time, channel and icons, "CancelAllPending", and so on.
class JournaledLocalNotifications final : public LocalNotifications {
public:
    JournaledLocalNotifications(std::unique_ptr<LocalNotifications> inner, Journal& journal);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool RequestPermission() override;
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllPending() override;
    void CancelPending(int id) override;
    void CancelAllDisplayed() override;
    [[nodiscard]] bool OpenedFromNotification() override;
    void SetRemindersOn(bool on) override;
    [[nodiscard]] bool RemindersOn() override;
    [[nodiscard]] bool CanRemind() override;

private:
    std::unique_ptr<LocalNotifications> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
