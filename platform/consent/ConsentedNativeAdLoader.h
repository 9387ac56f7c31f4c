#pragma once
#include <memory>

#include "platform/ads/NativeAdLoader.h"
#include "platform/consent/AdPersonalisation.h"

namespace hueleaf {

// A native ad loader whose every request carries the player's consent (see AdPersonalisation).
class ConsentedNativeAdLoader final : public NativeAdLoader {
public:
    ConsentedNativeAdLoader(std::shared_ptr<NativeAdLoader> inner, AdPersonalisation::Allowed allowed);

    void LoadAd(const AdRequest& request) override;
    NativeAdLoaderEvents& Events() override { return _inner->Events(); }

private:
    std::shared_ptr<NativeAdLoader> _inner;
    AdPersonalisation::Allowed _allowed;
};

}  // namespace hueleaf
