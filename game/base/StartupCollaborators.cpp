/*
 * Passes start-up calls to installed hooks, with a fallback for each empty one, so the start-up
 * sequence can proceed without those subsystems.
 */
#include "game/base/StartupCollaborators.h"

namespace hueleaf {

StartupCollaborators::Hooks& StartupCollaborators::Installed() {
    static Hooks hooks;
    return hooks;
}

void StartupCollaborators::ShowAppOpenAdIfAvailable(std::function<void()> onDone) {
    if (Installed().ShowAppOpenAdIfAvailable)
        Installed().ShowAppOpenAdIfAvailable(std::move(onDone));
    else if (onDone)
        onDone();
}

void StartupCollaborators::EndAppOpenLaunchPhase() {
    if (Installed().EndAppOpenLaunchPhase) Installed().EndAppOpenLaunchPhase();
}

void StartupCollaborators::LoadBannerAds() {
    if (Installed().LoadBannerAds) Installed().LoadBannerAds();
}

int StartupCollaborators::StartupSeconds() {
    // An installed hook's number is returned as it is, with no range check.
    return Installed().StartupSeconds ? Installed().StartupSeconds() : kDefaultStartupSeconds;
}

}  // namespace hueleaf
