#pragma once
#include <vector>

#include "platform/LocalNotifications.h"

namespace hueleaf {

// Keeps channels and pending notifications in memory and counts clean-ups, so tests (and the
// headless driver) can look at what would be on the device. Scriptable: whether the run was
// opened from a notification, whether a notification can be made.
class RecordingLocalNotifications final : public LocalNotifications {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override { _channels = channels; }
    bool RequestPermission() override { return _remindersOn; }
    [[nodiscard]] std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override { _pending.push_back(notification); }
    void CancelAllPending() override { _pending.clear(); }
    void CancelPending(int id) override;
    void CancelAllDisplayed() override { ++_displayedClearings; }
    [[nodiscard]] bool OpenedFromNotification() override { return _openedFromNotification; }
    void SetRemindersOn(bool on) override { _remindersOn = on; }
    [[nodiscard]] bool RemindersOn() override { return _remindersOn; }
    [[nodiscard]] bool CanRemind() override { return _canRemind; }

    void SetCanRemind(bool can) { _canRemind = can; }
    void SetOpenedFromNotification(bool opened) { _openedFromNotification = opened; }
    void SetCreates(bool creates) { _creates = creates; }
    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const { return _channels; }
    [[nodiscard]] const std::vector<LocalNotification>& Pending() const { return _pending; }
    [[nodiscard]] int DisplayedClearings() const { return _displayedClearings; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _pending;
    int _nextId = 1;
    int _displayedClearings = 0;
    bool _openedFromNotification = false;
    bool _creates = true;
    bool _remindersOn = true;
    bool _canRemind = true;
};

}  // namespace hueleaf
