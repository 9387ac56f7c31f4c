/*
 * Wraps a banner view and forwards every call to it, changing only what LoadAd sends; events and
 * response info are the wrapped view's own.
 */
#pragma once
#include <memory>

#include "platform/ads/BannerView.h"
#include "platform/consent/AdPersonalisation.h"

namespace hueleaf {

// A banner view whose every request carries the player's consent (see AdPersonalisation).
class ConsentedBannerView final : public BannerView {
public:
    ConsentedBannerView(std::shared_ptr<BannerView> inner, AdPersonalisation::Allowed allowed);

    void LoadAd(const AdRequest& request) override;
    void Show() override { _inner->Show(); }
    void Hide() override { _inner->Hide(); }
    void Destroy() override { _inner->Destroy(); }
    BannerResponseInfo GetResponseInfo() override { return _inner->GetResponseInfo(); }
    BannerViewEvents& Events() override { return _inner->Events(); }

private:
    std::shared_ptr<BannerView> _inner;
    // Called again at each load, so a changed answer reaches the next request without rebuilding
    // the view.
    AdPersonalisation::Allowed _allowed;
};

}  // namespace hueleaf
