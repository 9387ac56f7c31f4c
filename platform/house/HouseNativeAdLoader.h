#pragma once
#include <memory>
#include <string>

#include "platform/ads/NativeAdLoader.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

// Loads native house ads; every event comes from the network's thread. A loader the game has
// dropped gets no more answers.
class HouseNativeAdLoader final : public NativeAdLoader, public std::enable_shared_from_this<HouseNativeAdLoader> {
public:
    explicit HouseNativeAdLoader(HouseAdNetwork& network);

    void LoadAd(const AdRequest& request) override;
    NativeAdLoaderEvents& Events() override { return _events; }

private:
    HouseAdNetwork& _network;
    NativeAdLoaderEvents _events;
};

}  // namespace hueleaf
