#pragma once
#include <memory>

#include "app/AppOptions.h"

namespace hueleaf {

class Engine;
class HouseAdNetwork;
class Services;

// Puts the house ad network behind both ad services, as the options say. The network must be
// made after the registry and dropped before it (its thread calls into the services), and the
// engine it pumps must go first:
//
//   Services services;
//   auto ads = AdNetworkSetup::Install(options, services, /*virtualClock=*/true);
//   Engine engine;
//   AdNetworkSetup::Attach(*ads, engine);
class AdNetworkSetup {
public:
    [[nodiscard]] static std::unique_ptr<HouseAdNetwork> Install(const AppOptions& options, Services& services,
                                                                 bool virtualClock);
    static void Attach(HouseAdNetwork& network, Engine& engine);
};

}  // namespace hueleaf
