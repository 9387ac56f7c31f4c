#pragma once
#include <vector>

#include "platform/ads/BannerView.h"

namespace hueleaf {

// A banner view that shows nothing; it remembers its requests and whether it is shown. Tests
// raise its events through Events().
class RecordingBannerView final : public BannerView {
public:
    void LoadAd(const AdRequest& request) override { Requests.push_back(request); }
    void Show() override { IsShown = true; }
    void Hide() override { IsShown = false; }
    void Destroy() override {
        IsDestroyed = true;
        IsShown = false;
    }
    BannerResponseInfo GetResponseInfo() override { return ResponseInfo; }
    BannerViewEvents& Events() override { return _events; }

    std::vector<AdRequest> Requests;
    bool IsShown = true;
    bool IsDestroyed = false;
    BannerResponseInfo ResponseInfo{"HouseBannerAdapter", "House"};

private:
    BannerViewEvents _events;
};

}  // namespace hueleaf
