/*
 * Stands between the game and the wrapped notifications, recording the calls that act and
 * forwarding them with the same arguments. Entries are written before the call goes on, except for
 * the permission request, whose entry holds the answer and so has to wait for it. Creating a
 * notification and the yes-or-no questions pass through without an entry.
 */
#include "platform/journaled/JournaledLocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/LocalCalendar.h"

namespace hueleaf {

namespace {
constexpr const char* kService = "notifications";
}

JournaledLocalNotifications::JournaledLocalNotifications(std::unique_ptr<LocalNotifications> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // Only the channel ids go into the entry; the wrapped service still receives the channels
    // whole.
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : channels) ids.push_back(channel.Id);
    _journal.Record(kService, "Initialize", {ids});
    _inner->Initialize(channels);
}

bool JournaledLocalNotifications::RequestPermission() {
    const bool allowed = _inner->RequestPermission();
    _journal.Record(kService, "RequestPermission", {allowed});
    return allowed;
}

std::optional<LocalNotification> JournaledLocalNotifications::CreateNotification() {
    return _inner->CreateNotification();
}

void JournaledLocalNotifications::Schedule(const LocalNotification& notification) {
    // An ordered_json keeps its keys in the order they are added, so the lines below also fix the
    // order of the fields in the journal.
    nlohmann::ordered_json details;
    details["id"] = notification.Id;
    details["title"] = notification.Title;
    details["body"] = notification.Body;
    details["time"] = LocalCalendar::Format(notification.DeliveryTime);
    details["channel"] = notification.Group;
    details["smallIcon"] = notification.SmallIcon;
    details["largeIcon"] = notification.LargeIcon;
    // Without a badge number the key is left out altogether, so a badge of 0 is journaled as 0 and
    // stays distinct from no badge.
    if (notification.BadgeNumber) details["badge"] = *notification.BadgeNumber;
    _journal.Record(kService, "Schedule", {details});
    _inner->Schedule(notification);
}

void JournaledLocalNotifications::CancelAllPending() {
    _journal.Record(kService, "CancelAllPending");
    _inner->CancelAllPending();
}

void JournaledLocalNotifications::CancelPending(int id) {
    _journal.Record(kService, "CancelPending", {id});
    _inner->CancelPending(id);
}

void JournaledLocalNotifications::CancelAllDisplayed() {
    _journal.Record(kService, "CancelAllDisplayed");
    _inner->CancelAllDisplayed();
}

bool JournaledLocalNotifications::OpenedFromNotification() { return _inner->OpenedFromNotification(); }

void JournaledLocalNotifications::SetRemindersOn(bool on) {
    _journal.Record(kService, "SetRemindersOn", {on});
    _inner->SetRemindersOn(on);
}

bool JournaledLocalNotifications::RemindersOn() { return _inner->RemindersOn(); }

bool JournaledLocalNotifications::CanRemind() { return _inner->CanRemind(); }

}  // namespace hueleaf
