/*
 * Converts the reminder record to and from JSON text, and keeps the ids of shown notifications as
 * integer keys of their own beside it. Loading is all or nothing: one unreadable reminder discards
 * the whole record. ToJson and FromJson must agree on the field names, and a new field has to be
 * optional in FromJson if records stored earlier are still to load. Because shown ids lie outside
 * the JSON, noting one does not rewrite the record.
 */
#include "platform/notifications/ReminderRecord.h"

#include <nlohmann/json.hpp>

#include "platform/LocalCalendar.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

using Json = nlohmann::json;

Json ToJson(const LocalNotification& reminder) {
    Json entry{{"id", reminder.Id},
               {"title", reminder.Title},
               {"body", reminder.Body},
               {"channel", reminder.Group},
               {"time", LocalCalendar::Format(reminder.DeliveryTime)},
               {"smallIcon", reminder.SmallIcon},
               {"largeIcon", reminder.LargeIcon}};
    // Left out when there is no badge number, so that none and 0 remain different after loading.
    if (reminder.BadgeNumber) entry["badge"] = *reminder.BadgeNumber;
    return entry;
}

// Throws when a required field is missing or a field has the wrong type, and leaves the handling
// to Load. Only the icons and the badge may be absent; a missing icon becomes an empty name.
LocalNotification FromJson(const Json& entry) {
    LocalNotification reminder;
    reminder.Id = entry.at("id").get<int>();
    reminder.Title = entry.at("title").get<std::string>();
    reminder.Body = entry.at("body").get<std::string>();
    reminder.Group = entry.at("channel").get<std::string>();
    const std::optional<LocalDateTime> time = LocalCalendar::Parse(entry.at("time").get<std::string>());
    if (!time) throw std::invalid_argument("time \"" + entry.at("time").get<std::string>() + "\" is not a date and time");
    reminder.DeliveryTime = *time;
    reminder.SmallIcon = entry.value("smallIcon", "");
    reminder.LargeIcon = entry.value("largeIcon", "");
    if (entry.contains("badge")) reminder.BadgeNumber = entry.at("badge").get<int>();
    return reminder;
}

}  // namespace

ReminderRecord ReminderRecord::Load(KeyValueStore& store) {
    ReminderRecord record;
    const std::string text = store.GetString(kKey, "");
    // Nothing stored yet: the defaults hold, with reminders on and ids starting at 1.
    if (text.empty()) return record;
    try {
        const Json json = Json::parse(text);
        record.On = json.at("on").get<bool>();
        record.NextId = json.at("nextId").get<int>();
        for (const Json& entry : json.at("pending")) record.Pending.push_back(FromJson(entry));
    } catch (const std::exception& error) {
        Log::Error(std::string("Reminders: the stored record \"") + kKey + "\" cannot be read (" + error.what() +
                   "); starting afresh");
        // The exception may come after On and some of the reminders were already read, so the
        // half-filled record is replaced as a whole.
        record = ReminderRecord();
    }
    return record;
}

std::string ReminderRecord::ToText() const {
    Json pending = Json::array();
    for (const LocalNotification& reminder : Pending) pending.push_back(ToJson(reminder));
    return Json{{"on", On}, {"nextId", NextId}, {"pending", pending}}.dump();
}

// The pointer leads into Pending and holds only until that vector changes. Null means that no
// pending reminder has this id.
const LocalNotification* ReminderRecord::Find(int id) const {
    for (const LocalNotification& reminder : Pending)
        if (reminder.Id == id) return &reminder;
    return nullptr;
}

std::vector<LocalNotification> ReminderRecord::After(const LocalDateTime& now) const {
    std::vector<LocalNotification> future;
    for (const LocalNotification& reminder : Pending)
        if (LocalCalendar::Before(now, reminder.DeliveryTime)) future.push_back(reminder);
    return future;
}

void ReminderRecord::NoteShown(KeyValueStore& store, int reminderId, unsigned notificationId) {
    // A later note for the same reminder replaces the earlier one: reminder 7 shown as
    // notification 42 stores 42 under "reminders.shown.7".
    store.SetInt(kShownPrefix + std::to_string(reminderId), static_cast<int>(notificationId));
}

void ReminderRecord::ForgetShown(KeyValueStore& store, int reminderId) {
    store.DeleteKey(kShownPrefix + std::to_string(reminderId));
}

std::vector<unsigned> ReminderRecord::TakeShown(KeyValueStore& store) {
    std::vector<unsigned> ids;
    const std::string prefix = kShownPrefix;
    for (const StoredPair& pair : store.All()) {
        // Only keys that begin with the whole prefix count; the record's own key "reminders" is
        // shorter and is passed over.
        if (pair.Key.compare(0, prefix.size(), prefix) != 0) continue;
        if (const int* id = std::get_if<int>(&pair.Value); id != nullptr && *id > 0)
            ids.push_back(static_cast<unsigned>(*id));
        // Deleted even if the value was not a positive integer, so a damaged note does not turn up
        // again at the next call.
        store.DeleteKey(pair.Key);
    }
    return ids;
}

}  // namespace hueleaf
