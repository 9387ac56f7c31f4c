#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"

typedef struct _NotifyNotification NotifyNotification;

namespace hueleaf {

// Puts reminders on the desktop through the freedesktop notification service on the session
// bus (libnotify): the product name as the app, the small icon as the notification's icon, the
// large one as its image, the channel as its category, and a default action that opens the game.
// Icons are PNG files in the icon folder (<assets>/notifications/<name>.png).
class LibnotifyPoster {
public:
    // The category hint every reminder carries: a vendor category of the game's own.
    static constexpr const char* kCategory = "x-hueleaf.reminder";

    LibnotifyPoster(const std::string& appName, std::filesystem::path iconFolder, std::string desktopEntry);
    ~LibnotifyPoster();
    LibnotifyPoster(const LibnotifyPoster&) = delete;
    LibnotifyPoster& operator=(const LibnotifyPoster&) = delete;

    // Shows `reminder` now; the desktop's id for it, or none with the reason in `error` (no
    // session bus, no notification service).
    [[nodiscard]] std::optional<unsigned> Show(const LocalNotification& reminder, std::string& error);
    // After Show: waits until the notification is closed or its default action chosen, at most
    // `limit`. True when the player chose to open the game.
    [[nodiscard]] bool WaitForOpen(std::chrono::seconds limit);
    // Takes notifications shown earlier (by any process of the game) off the screen.
    void Close(const std::vector<unsigned>& ids);

    // What the notification's signals report while WaitForOpen runs.
    struct Waiting;

private:
    void Forget();
    [[nodiscard]] std::string IconFile(const std::string& name) const;

    bool _ready = false;
    std::filesystem::path _iconFolder;
    std::string _desktopEntry;
    NotifyNotification* _shown = nullptr;
    std::unique_ptr<Waiting> _waiting;
};

}  // namespace hueleaf
