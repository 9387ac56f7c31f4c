#pragma once
#include <memory>

#include "platform/ads/BannerView.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

// The house network's banner: drawn by the network's layer along the bottom edge. Filling and
// drawing happen on the main thread; the events come where the service was told to raise them.
class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(HouseAdNetwork& network, std::shared_ptr<const bool> raiseOnMainThread);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    BannerResponseInfo GetResponseInfo() override { return _responseInfo; }
    BannerViewEvents& Events() override { return _events; }

private:
    void Answer(const HouseAdNetwork::Decision& decision);
    // Counts the impression of the ad on screen once, with its paid event.
    void CountImpressionIfSeen();
    void Raise(std::function<void(BannerViewEvents&)> raise);

    HouseAdNetwork& _network;
    std::shared_ptr<const bool> _raiseOnMainThread;
    BannerViewEvents _events;
    BannerResponseInfo _responseInfo;
    bool _shown = true;
    bool _destroyed = false;
    bool _impressionDue = false;
};

}  // namespace hueleaf
