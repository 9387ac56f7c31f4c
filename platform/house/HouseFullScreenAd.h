#pragma once
#include <memory>

#include "platform/ads/FullScreenAd.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

// A loaded full-screen house ad of the second service (fallback interstitial or app-open ad).
// Shown on the network's layer; its events are raised on the main thread or on the network's
// thread, as it was made.
class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    HouseFullScreenAd(HouseAdNetwork& network, HouseAdFormat format, HouseAdNetwork::Decision decision,
                      bool eventsOnMainThread);

    bool CanShowAd() override { return !_used; }
    void Show() override;
    void Destroy() override { _used = true; }
    FullScreenAdEvents& Events() override { return _events; }

private:
    void Raise(std::function<void(FullScreenAdEvents&)> raise);

    HouseAdNetwork& _network;
    const HouseAdFormat _format;
    const HouseAdNetwork::Decision _decision;
    const bool _eventsOnMainThread;
    FullScreenAdEvents _events;
    bool _used = false;  // main thread only
};

}  // namespace hueleaf
