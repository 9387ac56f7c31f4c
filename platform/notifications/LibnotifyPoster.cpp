/*
 * Shows one reminder at a time through libnotify and can wait for the player's answer to it. Show
 * builds the notification and connects its signals to a heap-held Waiting; WaitForOpen then runs a
 * GLib main loop until a signal or the time limit ends it. The callbacks and the waiting code
 * share only that Waiting, so it has to live as long as the notification. Close stands apart and
 * works from ids alone.
 */
#include "platform/notifications/LibnotifyPoster.h"

#include <libnotify/notify.h>

#include "platform/Log.h"

namespace hueleaf {

struct LibnotifyPoster::Waiting {
    // Set only while WaitForOpen runs; the signal callbacks check it because they can be called
    // outside that time.
    GMainLoop* Loop = nullptr;
    bool Opened = false;
    // The id of the pending timeout source, 0 when there is none.
    guint Timer = 0;
};

namespace {

using Waiting = LibnotifyPoster::Waiting;

void OnDefaultAction(NotifyNotification*, char*, gpointer data) {
    auto* waiting = static_cast<Waiting*>(data);
    waiting->Opened = true;
    if (waiting->Loop != nullptr) g_main_loop_quit(waiting->Loop);
}

void OnClosed(NotifyNotification*, gpointer data) {
    auto* waiting = static_cast<Waiting*>(data);
    if (waiting->Loop != nullptr) g_main_loop_quit(waiting->Loop);
}

gboolean OnTimeUp(gpointer data) {
    auto* waiting = static_cast<Waiting*>(data);
    // Returning G_SOURCE_REMOVE destroys the source, so its id is cleared here; WaitForOpen would
    // otherwise remove a source that is already gone.
    waiting->Timer = 0;
    g_main_loop_quit(waiting->Loop);
    return G_SOURCE_REMOVE;
}

// Takes over the error: the text is copied out before the error is freed, so the caller must not
// use it afterwards.
std::string TakeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return message;
}

}  // namespace

LibnotifyPoster::LibnotifyPoster(const std::string& appName, std::filesystem::path iconFolder, std::string desktopEntry)
    : _ready(notify_init(appName.c_str()) != FALSE), _iconFolder(std::move(iconFolder)),
      _desktopEntry(std::move(desktopEntry)) {}

LibnotifyPoster::~LibnotifyPoster() {
    Forget();
    if (_ready) notify_uninit();
}

// The notification's handlers hold a raw pointer to _waiting, so the notification is released
// first. The destructor calls this before it shuts libnotify down.
void LibnotifyPoster::Forget() {
    if (_shown != nullptr) g_object_unref(_shown);
    _shown = nullptr;
    _waiting.reset();
}

// An empty result means no icon. For "leaf" it is the path of leaf.png in the icon folder if that
// file exists, else "leaf" itself.
std::string LibnotifyPoster::IconFile(const std::string& name) const {
    if (name.empty()) return {};
    const std::filesystem::path file = _iconFolder / (name + ".png");
    std::error_code error;
    // A name without a file is taken as an icon theme name.
    return std::filesystem::is_regular_file(file, error) ? file.string() : name;
}

std::optional<unsigned> LibnotifyPoster::Show(const LocalNotification& reminder, std::string& error) {
    if (!_ready) {
        error = "the notification library could not start";
        return std::nullopt;
    }
    Forget();
    const std::string icon = IconFile(reminder.SmallIcon);
    _shown = notify_notification_new(reminder.Title.c_str(), reminder.Body.c_str(), icon.empty() ? nullptr : icon.c_str());
    if (const std::string image = IconFile(reminder.LargeIcon); !image.empty())
        notify_notification_set_hint(_shown, "image-path", g_variant_new_string(image.c_str()));
    // The channel is the game's own grouping, not a category the desktop knows: those are
    // freedesktop names, or vendor ones starting with "x-".
    notify_notification_set_category(_shown, kCategory);
    // g_variant_new_string returns a floating reference that the hint takes over, so nothing is
    // released here.
    notify_notification_set_hint(_shown, "desktop-entry", g_variant_new_string(_desktopEntry.c_str()));
    notify_notification_set_timeout(_shown, NOTIFY_EXPIRES_DEFAULT);
    _waiting = std::make_unique<Waiting>();
    // "default" is the action key the notification standard gives to a click on the notification
    // itself, so no separate button is needed.
    notify_notification_add_action(_shown, "default", "Open", OnDefaultAction, _waiting.get(), nullptr);
    g_signal_connect(_shown, "closed", G_CALLBACK(OnClosed), _waiting.get());
    GError* failure = nullptr;
    if (notify_notification_show(_shown, &failure) == FALSE) {
        error = TakeMessage(failure);
        return std::nullopt;
    }
    gint id = 0;
    g_object_get(_shown, "id", &id, nullptr);
    return static_cast<unsigned>(id);
}

bool LibnotifyPoster::WaitForOpen(std::chrono::seconds limit) {
    if (_shown == nullptr) return false;
    Waiting& waiting = *_waiting;
    waiting.Loop = g_main_loop_new(nullptr, FALSE);
    waiting.Timer = g_timeout_add_seconds(static_cast<guint>(limit.count()), OnTimeUp, &waiting);
    // If the action arrived before the wait began, its quit had no loop to act on; running the
    // loop now would only sit out the limit.
    if (!waiting.Opened) g_main_loop_run(waiting.Loop);
    if (waiting.Timer != 0) g_source_remove(waiting.Timer);
    g_main_loop_unref(waiting.Loop);
    waiting.Loop = nullptr;
    return waiting.Opened;
}

void LibnotifyPoster::Close(const std::vector<unsigned>& ids) {
    if (!_ready) return;
    for (unsigned id : ids) {
        NotifyNotification* shown = notify_notification_new("", nullptr, nullptr);
        // A blank notification given the id stands in for the real one, which another process may
        // have shown. The cast undoes the one Show made on the id it returned.
        g_object_set(shown, "id", static_cast<gint>(id), nullptr);
        GError* failure = nullptr;
        if (notify_notification_close(shown, &failure) == FALSE)
            Log::Warning("Reminders: notification " + std::to_string(id) + " not closed: " + TakeMessage(failure));
        g_object_unref(shown);
    }
}

}  // namespace hueleaf
