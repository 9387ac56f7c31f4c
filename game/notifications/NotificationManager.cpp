/*
 * Plans local reminders from today to the end of the month, and at startup does so only when the
 * stored month is out of date. Awake fixes today's date; Start keeps a single instance, registers
 * the channels and lets I_OnInit compare the stored month and year with today. When a plan is due,
 * pending reminders are cancelled, the month is recorded and ScheduleDay handles the remaining
 * days one by one. It sets dateValue, which FireTime reads, so that order matters. Without a
 * manager nothing is scheduled.
 */
#include "game/notifications/NotificationManager.h"

#include <exception>

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "game/base/Logger.h"
#include "platform/LocalCalendar.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

constexpr const char* kMonthKey = "monthNoti";
constexpr const char* kYearKey = "YeahNoti";

// The index must be 0 (Sunday) to 6 (Saturday), the same numbering CheckWeekend relies on.
const char* DayName(int dayOfWeek) {
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    return kNames[dayOfWeek];
}

LocalDateTime DateOf(int year, int month, int day) {
    LocalDateTime date;
    date.Year = year;
    date.Month = month;
    date.Day = day;
    // Derived here because CheckWeekend reads the weekday from the date and does not compute it.
    date.DayOfWeek = LocalCalendar::DayOfWeek(year, month, day);
    return date;
}

}  // namespace

void NotificationManager::Awake() {
    // Taken once: the month comparison and the range of days to schedule use these fields, not the
    // clock.
    const LocalDateTime today = Services::Current().DeviceInfo().LocalNow();
    currentDay = today.Day;
    currentMonth = today.Month;
    currentYear = today.Year;
    dateValue = DateOf(currentYear, currentMonth, currentDay);
}

void NotificationManager::Start() {
    // A second manager destroys its own object and returns before it can register channels or
    // schedule anything twice.
    if (NotificationManager* registered = instance.Get(); registered != nullptr && registered != this) {
        Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
    if (!isInited) OnInitChannelNoti();
    I_OnInit();
}

void NotificationManager::OnDestroy() {
    // Only the registered instance clears the pointer; a destroyed duplicate must leave the
    // surviving one in place.
    if (instance.Get() == this) instance = nullptr;
}

void NotificationManager::OnInitChannelNoti() {
    // isInited stays false on this path, so a later ScheduleNotification tries the channels again.
    if (manager == nullptr) return;
    std::vector<NotificationChannel> channels;
    for (const NotiData& entry : data.dataList)
        channels.push_back({entry.channelID, entry.channelName, entry.channelDes});
    manager->Initialize(channels);
    isInited = true;
}

void NotificationManager::I_OnInit() {
    if (manager == nullptr) return;
    // The answer is only logged; the steps below run either way.
    const bool allowed = manager->RequestPermission();
    Logger::Log("Reminders allowed:", allowed);
    KeyValueStore& store = Services::Current().Store();
    monthNoti = store.GetInt(kMonthKey, 0);
    yearNoti = store.GetInt(kYearKey, 0);
    const bool nothingRecorded = monthNoti == 0 && yearNoti == 0;
    // The year is compared first: with 12/2024 stored, January 2025 counts as later although 1 is
    // less than 12. Another start in the same month, or a clock set back to an earlier one,
    // schedules nothing new.
    const bool laterMonth = currentYear > yearNoti || (currentYear == yearNoti && currentMonth > monthNoti);
    if (nothingRecorded || laterMonth) ScheduleNotification();
    if (manager->OpenedFromNotification()) manager->CancelAllDisplayed();
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) OnInitChannelNoti();
    NotificationSchedule();
}

Task<> NotificationManager::NotificationSchedule() {
    if (manager != nullptr) {
        // Cancelled first so that a repeated run replaces the plan instead of adding a second copy
        // of each reminder.
        manager->CancelAllPending();
        const int hour = Services::Current().DeviceInfo().LocalNow().Hour;
        const int days = LocalCalendar::DaysInMonth(currentYear, currentMonth);
        // ScheduleNotiSaveData writes these two members to the store, so they must be set before
        // it is called.
        monthNoti = currentMonth;
        yearNoti = currentYear;
        ScheduleNotiSaveData();
        // On the 29th of a 30-day month this covers two days, and only the first of them depends
        // on the current hour.
        for (int day = currentDay; day <= days; ++day) ScheduleDay(day, hour, day == currentDay);
    }
    co_await NextFrame();
}

void NotificationManager::ScheduleDay(int day, int hour, bool isToday) {
    // FireTime builds on this member, so it has to be set before anything is sent for the day.
    dateValue = DateOf(currentYear, currentMonth, day);
    const bool weekend = CheckWeekend(dateValue);
    if (weekend) Logger::LogError("===date:", DayName(dateValue.DayOfWeek));
    if (!weekend) {
        // A later weekday gets both reminders. Today gets both before the first target hour, only
        // the second between the two hours, and none once the second has begun.
        if (!isToday || hour < target12am)
            SetUpNoti12amAnd9pm(NotiType::DAILY_12_AM, NotiType::DAILY_9_PM, false);
        else if (hour < target9pm)
            SendNotification(NotiType::DAILY_9_PM, FireTime(target9pm, false));
        return;
    }
    std::vector<NotiDataConfig> slots = WeekendSlots();
    // Drops the slots whose hour has already begun: at 15:20 on a Saturday the hour is 15, so 11
    // and 15 go while 19 and 22 stay.
    if (isToday) std::erase_if(slots, [hour](const NotiDataConfig& slot) { return slot.time <= hour; });
    SetUpNotiWeekend(slots, false);
}

bool NotificationManager::CheckWeekend(const LocalDateTime& date) {
    return date.DayOfWeek == 0 || date.DayOfWeek == 6;
}

std::vector<NotiDataConfig> NotificationManager::WeekendSlots() {
    return {{NotiType::WEEKEND_11AM, 11}, {NotiType::WEEKEND_15PM, 15}, {NotiType::WEEKEND_19PM, 19},
            {NotiType::WEEKEND_22PM, 22}};
}

void NotificationManager::SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth) {
    // NONE as the first type leaves only the later reminder to be sent.
    if (type12 != NotiType::NONE) SendNotification(type12, FireTime(target12am, isNexMonth));
    SendNotification(type9, FireTime(target9pm, isNexMonth));
}

void NotificationManager::SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData, bool isNexMonth) {
    for (const NotiDataConfig& slot : listData) SendNotification(slot.type, FireTime(slot.time, isNexMonth));
}

LocalDateTime NotificationManager::FireTime(int hourTarget, bool isNexMonth) const {
    // Worked out from the day being scheduled rather than from the clock, so a start just before
    // midnight cannot shift the whole month by a day.
    LocalDateTime fire = dateValue;
    if (isNexMonth) {
        // December gives 12 % 12 + 1 = 1 and moves to the next year. The day is clamped to the
        // target month, so 31 January 2025 becomes 28 February, and DateOf works out the new
        // weekday.
        const int month = fire.Month % 12 + 1;
        const int year = fire.Year + (fire.Month == 12 ? 1 : 0);
        fire = DateOf(year, month, std::min(fire.Day, LocalCalendar::DaysInMonth(year, month)));
    }
    fire.Hour = hourTarget;
    fire.Minute = 0;
    fire.Second = 0;
    return fire;
}

// Combines the type's configured channel and icons with a randomly chosen text, under the product
// name as title. Exceptions end here, so one reminder that fails does not stop the loop over the
// other slots and days.
void NotificationManager::SendNotification(NotiType notiType, const LocalDateTime& fireTime) {
    try {
        const NotiData* entry = data.FindByType(notiType);
        // A type without a configuration entry is skipped without a log line.
        if (entry == nullptr) return;
        if (contents.empty()) throw std::length_error("there are no reminder texts to choose from");
        Device& device = Services::Current().DeviceInfo();
        // The upper bound of the draw is exclusive, so the index stays below the size; the empty
        // list was ruled out above.
        const std::string& body = contents.at(static_cast<std::size_t>(device.RandomRange(0, static_cast<int>(contents.size()))));
        SendNotification(device.ProductName(), body, fireTime, std::nullopt, false, entry->channelID,
                         entry->smallIconName, entry->largeIconName);
    } catch (const std::exception& error) {
        Log::Error(std::string("Reminder not scheduled: ") + error.what());
    }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const LocalDateTime& deliveryTime, std::optional<int> badgeNumber,
                                           bool /*reschedule*/, const std::string& channelId,
                                           const std::string& smallIcon, const std::string& largeIcon) {
    if (manager == nullptr) return;
    std::optional<LocalNotification> notification = manager->CreateNotification();
    if (!notification) return;
    notification->Title = title;
    notification->Body = body;
    // An entry without a channel id falls back to the manager's own one.
    notification->Group = channelId.empty() ? this->channelId : channelId;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    if (badgeNumber) notification->BadgeNumber = badgeNumber;
    manager->Schedule(*notification);
}

void NotificationManager::ScheduleNotiSaveData() {
    KeyValueStore& store = Services::Current().Store();
    store.SetInt(kMonthKey, monthNoti);
    store.SetInt(kYearKey, yearNoti);
}

// Only the id is used to find the reminder, so the item's other fields do not matter.
void NotificationManager::CancelPendingNotificationItem(const LocalNotification& item) {
    if (manager != nullptr) manager->CancelPending(item.Id);
}

void NotificationManager::DescribeState(StateWriter& writer) const {
    writer.Set("isInited", isInited);
    writer.Set("monthNoti", monthNoti);
    writer.Set("yearNoti", yearNoti);
    writer.Set("currentDay", currentDay);
    writer.Set("currentMonth", currentMonth);
    writer.Set("currentYear", currentYear);
}

}  // namespace hueleaf
