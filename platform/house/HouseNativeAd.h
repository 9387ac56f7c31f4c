#pragma once
#include <functional>
#include <memory>

#include "platform/ads/NativeAd.h"
#include "platform/house/HouseAdCreative.h"

namespace hueleaf {

class HouseAdNetwork;

// One native house ad. It is made on the network's thread and only used on the main thread,
// where its art is read from the sprite store. Registered elements count the impression (once)
// and report taps as clicks.
class HouseNativeAd final : public NativeAd, public std::enable_shared_from_this<HouseNativeAd> {
public:
    // `onClick` runs on the main thread after a tap was counted and the target opened.
    HouseNativeAd(HouseAdNetwork& network, HouseAdCreative creative, std::function<void()> onClick);

    std::shared_ptr<const Sprite> GetIconTexture() override;
    std::shared_ptr<const Sprite> GetAdChoicesLogoTexture() override;
    std::string GetHeadlineText() override { return _creative.Headline; }
    std::string GetAdvertiserText() override { return _creative.Advertiser; }
    std::string GetCallToActionText() override { return _creative.CallToAction; }

    bool RegisterIconImageGameObject(GameObject& element) override { return Register(element); }
    bool RegisterAdChoicesLogoGameObject(GameObject& element) override { return Register(element); }
    bool RegisterHeadlineTextGameObject(GameObject& element) override { return Register(element); }
    bool RegisterCallToActionGameObject(GameObject& element) override { return Register(element); }
    bool RegisterAdvertiserTextGameObject(GameObject& element) override { return Register(element); }

    // Called by the registered elements.
    void OnSeen();
    void OnTapped();

private:
    bool Register(GameObject& element);

    HouseAdNetwork& _network;
    const HouseAdCreative _creative;
    std::function<void()> _onClick;
    bool _seen = false;
};

}  // namespace hueleaf
