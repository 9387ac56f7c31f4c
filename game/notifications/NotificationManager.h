#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/notifications/NotiDataConfig.h"
#include "game/notifications/NotificationConfig.h"
#include "platform/LocalNotifications.h"

namespace hueleaf {

// The month's reminders: two a day on weekdays (12:00 and 21:00), four on Saturdays and Sundays
// (11:00, 15:00, 19:00 and 22:00), from today to the end of the month. Built at most once per
// calendar month, on the first start in it; each reminder carries the product name and a text
// drawn at random from the authored list. The platform's notifications service does the
// posting.
//
// The first manager alive keeps itself across scene loads; a later one removes its object.
class NotificationManager final : public Component {
    HUELEAF_COMPONENT(NotificationManager)
public:
    static inline Ref<NotificationManager> instance;

    // Set in the scene.
    NotificationConfig data;
    std::vector<std::string> contents;
    LocalNotifications* manager = nullptr;

    bool isInited = false;
    std::string channelId = "default_channel";
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    // Today's date when the manager was made: the schedule starts from it.
    int currentDay = 0;
    int currentMonth = 0;
    int currentYear = 0;
    LocalDateTime dateValue;

    // Permission, the monthly check and, when opened from a reminder, the clean-up.
    void I_OnInit();
    // One channel per configuration entry.
    void OnInitChannelNoti();
    void ScheduleNotification();
    // The schedule; all of it in the first step, then one frame.
    Task<> NotificationSchedule();
    [[nodiscard]] static bool CheckWeekend(const LocalDateTime& date);
    void SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth);
    void SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData, bool isNexMonth);
    // `hourTarget`:00 on the day being scheduled (a month later when `isNexMonth`).
    [[nodiscard]] LocalDateTime FireTime(int hourTarget, bool isNexMonth) const;
    void SendNotification(NotiType notiType, const LocalDateTime& fireTime);
    void SendNotification(const std::string& title, const std::string& body, const LocalDateTime& deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    void ScheduleNotiSaveData();
    void CancelPendingNotificationItem(const LocalNotification& item);

    // The weekend slots in the order they are sent.
    [[nodiscard]] static std::vector<NotiDataConfig> WeekendSlots();

    void DescribeState(StateWriter& writer) const override;

protected:
    // Creation: takes today's date.
    void Awake() override;
    // First frame: takes the manager's place (or gives up its object), registers the channels
    // and runs the start-up check.
    void Start() override;
    void OnDestroy() override;

private:
    void ScheduleDay(int day, int hour, bool isToday);
};

}  // namespace hueleaf
