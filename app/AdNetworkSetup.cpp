/*
 * Builds one house ad network from the launch options and connects it to the rest of the game in
 * two steps. Install fills the settings, makes the network and registers an adapter for it with
 * each ad service, and Attach later gives the engine a system that works on the same network. The
 * caller owns the returned network and must keep it alive while services and engine use it.
 */
#include "app/AdNetworkSetup.h"

#include "engine/core/Engine.h"
#include "platform/house/HouseAdFrameSystem.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/house/HousePrimaryAdService.h"
#include "platform/house/HouseSecondaryAdService.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {
constexpr double kDefaultFill = 0.9;
}

std::unique_ptr<HouseAdNetwork> AdNetworkSetup::Install(const AppOptions& options, Services& services,
                                                        bool virtualClock) {
    HouseAdSettings settings;
    // Without --ads, a window shows ads and a headless run does not.
    settings.Available = options.Ads.value_or(!options.Headless);
    // An absent --ad-fill gives 0.9, while --ad-fill 0 stays 0, since value_or looks at presence
    // and not at the number.
    settings.Fill = options.AdFill.value_or(kDefaultFill);
    settings.LatencySeconds = options.AdLatency;
    settings.Ecpm = options.AdEcpm;
    settings.Seed = options.Seed;
    settings.VirtualClock = virtualClock;
    auto network = std::make_unique<HouseAdNetwork>(settings);
    // A share asked for outright is the share every request is drawn against.
    network->UseFillPolicy(
        std::make_unique<HouseAdFillPolicy>(services.Store(), services.GetJournal(), !options.AdFill.has_value()));
    services.Install(std::unique_ptr<PrimaryAdService>(std::make_unique<HousePrimaryAdService>(*network)));
    services.Install(std::unique_ptr<SecondaryAdService>(std::make_unique<HouseSecondaryAdService>(*network)));
    return network;
}

void AdNetworkSetup::Attach(HouseAdNetwork& network, Engine& engine) {
    engine.Install(std::make_unique<HouseAdFrameSystem>(network));
}

}  // namespace hueleaf
