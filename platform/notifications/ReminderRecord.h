#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/LocalNotifications.h"

namespace hueleaf {

// The desktop's own record of the reminders it was asked to post, kept in the game's store
// under "reminders" as JSON: the reminders switch, the next identifier to hand out and every
// pending reminder with its texts, time, channel and icons. It outlives the timers made from
// it, which the session forgets at logout. The poster (a separate process) notes each
// notification it puts on screen under "reminders.shown.<reminder id>", so a later start can
// take them off again.
//
// The stored text is the player's to damage: what cannot be read counts as an empty record.
class ReminderRecord {
public:
    static constexpr const char* kKey = "reminders";
    static constexpr const char* kShownPrefix = "reminders.shown.";

    bool On = true;
    int NextId = 1;
    std::vector<LocalNotification> Pending;

    [[nodiscard]] static ReminderRecord Load(KeyValueStore& store);
    // The text stored under kKey.
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] const LocalNotification* Find(int id) const;
    // The pending reminders whose time is after `now`.
    [[nodiscard]] std::vector<LocalNotification> After(const LocalDateTime& now) const;

    // The desktop notification id the poster got for reminder `reminderId`.
    static void NoteShown(KeyValueStore& store, int reminderId, unsigned notificationId);
    static void ForgetShown(KeyValueStore& store, int reminderId);
    // Every noted desktop notification id, each forgotten as it is handed out.
    [[nodiscard]] static std::vector<unsigned> TakeShown(KeyValueStore& store);
};

}  // namespace hueleaf
