#include "app/AdNetworkSetup.h"

#include "engine/core/Engine.h"
#include "platform/house/HouseAdFrameSystem.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/house/HousePrimaryAdService.h"
#include "platform/house/HouseSecondaryAdService.h"
#include "platform/services/Services.h"

namespace hueleaf {

std::unique_ptr<HouseAdNetwork> AdNetworkSetup::Install(const AppOptions& options, Services& services,
                                                        bool virtualClock) {
    HouseAdSettings settings;
    // Without --ads, a window shows ads and a headless run does not.
    settings.Available = options.Ads.value_or(!options.Headless);
    settings.Fill = options.AdFill;
    settings.LatencySeconds = options.AdLatency;
    settings.Ecpm = options.AdEcpm;
    settings.Seed = options.Seed;
    settings.VirtualClock = virtualClock;
    auto network = std::make_unique<HouseAdNetwork>(settings);
    services.Install(std::unique_ptr<PrimaryAdService>(std::make_unique<HousePrimaryAdService>(*network)));
    services.Install(std::unique_ptr<SecondaryAdService>(std::make_unique<HouseSecondaryAdService>(*network)));
    return network;
}

void AdNetworkSetup::Attach(HouseAdNetwork& network, Engine& engine) {
    engine.Install(std::make_unique<HouseAdFrameSystem>(network));
}

}  // namespace hueleaf
