#include "platform/house/HouseNativeAdLoader.h"

#include "platform/house/HouseNativeAd.h"

namespace hueleaf {

HouseNativeAdLoader::HouseNativeAdLoader(HouseAdNetwork& network) : _network(network) {}

void HouseNativeAdLoader::LoadAd(const AdRequest&) {
    HouseAdNetwork::Decision decision;
    const bool available = _network.Settings().Available;
    if (available) decision = _network.Decide(HouseAdFormat::Native);
    HouseAdNetwork& network = _network;
    const std::weak_ptr<HouseNativeAdLoader> weak = weak_from_this();
    _network.Deliver(_network.Settings().LatencySeconds, false, [weak, available, decision, &network] {
        const auto self = weak.lock();
        if (!self) return;
        if (!available || decision.Answer == HouseAdAnswer::NoFill) {
            self->_events.OnAdFailedToLoad.Invoke(available ? HouseAdNetwork::NoFill() : HouseAdNetwork::NotAvailable());
            return;
        }
        // A tap is counted on the main thread; the loader hears of it, and of the player's
        // return, from the network's thread like every other native-ad event.
        auto onClick = [weak, &network] {
            network.Deliver(0.0, false, [weak] {
                if (const auto loader = weak.lock()) {
                    loader->_events.OnNativeAdClicked.Invoke();
                    loader->_events.OnNativeAdClosed.Invoke();
                }
            });
        };
        self->_events.OnNativeAdLoaded.Invoke(std::make_shared<HouseNativeAd>(network, decision.Creative, std::move(onClick)));
    });
}

}  // namespace hueleaf
