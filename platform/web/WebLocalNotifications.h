#pragma once
#include "platform/LocalNotifications.h"

namespace hueleaf {

// A page cannot post reminders while it is closed, so the browser build asks for no permission
// and schedules nothing, and the settings show no reminders switch (CanRemind).
class WebLocalNotifications final : public LocalNotifications {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override {}
    bool RequestPermission() override { return false; }
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override { return std::nullopt; }
    void Schedule(const LocalNotification& notification) override {}
    void CancelAllPending() override {}
    void CancelPending(int id) override {}
    void CancelAllDisplayed() override {}
    [[nodiscard]] bool OpenedFromNotification() override { return false; }
    void SetRemindersOn(bool on) override { _remindersOn = on; }
    [[nodiscard]] bool RemindersOn() override { return _remindersOn; }
    [[nodiscard]] bool CanRemind() override { return false; }

private:
    bool _remindersOn = true;
};

}  // namespace hueleaf
