#pragma once
#include <memory>
#include <string>

#include "platform/Journal.h"
#include "platform/ads/FullScreenAd.h"

namespace hueleaf {

// Journals the calls on one full-screen ad and its events, named by its format ("Interstitial"
// or "AppOpen"), under "ads-secondary".
class JournaledFullScreenAd final : public FullScreenAd {
public:
    JournaledFullScreenAd(std::shared_ptr<FullScreenAd> inner, std::string format, Journal& journal);

    bool CanShowAd() override { return _inner->CanShowAd(); }
    void Show() override;
    void Destroy() override;
    FullScreenAdEvents& Events() override { return _inner->Events(); }

private:
    std::shared_ptr<FullScreenAd> _inner;
    std::string _format;
    Journal& _journal;
};

}  // namespace hueleaf
