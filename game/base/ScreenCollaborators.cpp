/*
 * Forwards the screens' advertising and analytics calls to hooks held in one shared table. The
 * table is consulted on each call, so a hook takes effect as soon as it is installed.
 */
#include "game/base/ScreenCollaborators.h"

#include "game/base/StartupCollaborators.h"

namespace hueleaf {

ScreenCollaborators::Hooks& ScreenCollaborators::Installed() {
    // Built on first use, so a subsystem can install its hooks however early it is created.
    static Hooks hooks;
    return hooks;
}

void ScreenCollaborators::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                                     std::function<void()> hasAd, bool ignoreAdsInterval) {
    if (Installed().ShowAdUnit)
        Installed().ShowAdUnit(std::move(actionDone), position, std::move(hasAd), ignoreAdsInterval);
    else if (actionDone)
        actionDone();
}

void ScreenCollaborators::SetDone() {
    if (Installed().SetDone) Installed().SetDone();
}

void ScreenCollaborators::LoadBannerAds() { StartupCollaborators::LoadBannerAds(); }

void ScreenCollaborators::LogPictureEndEvent(const std::string& pictureName) {
    if (Installed().LogPictureEndEvent) Installed().LogPictureEndEvent(pictureName);
}

void ScreenCollaborators::LogPictureSelectEvent(const std::string& pictureName) {
    if (Installed().LogPictureSelectEvent) Installed().LogPictureSelectEvent(pictureName);
}

}  // namespace hueleaf
