#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/ads/BannerView.h"

namespace hueleaf {

// Journals the calls on one banner view and its events ("ads-secondary", "Banner...").
class JournaledBannerView final : public BannerView {
public:
    JournaledBannerView(std::shared_ptr<BannerView> inner, Journal& journal);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    BannerResponseInfo GetResponseInfo() override { return _inner->GetResponseInfo(); }
    BannerViewEvents& Events() override { return _inner->Events(); }

private:
    std::shared_ptr<BannerView> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
