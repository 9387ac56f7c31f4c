/*
 * Rewrites the consent extra on a copy of each request, asking for the answer at load time.
 */
#include "platform/consent/ConsentedBannerView.h"

namespace hueleaf {

ConsentedBannerView::ConsentedBannerView(std::shared_ptr<BannerView> inner, AdPersonalisation::Allowed allowed)
    : _inner(std::move(inner)), _allowed(std::move(allowed)) {}

void ConsentedBannerView::LoadAd(const AdRequest& request) {
    _inner->LoadAd(AdPersonalisation::Apply(request, _allowed()));
}

}  // namespace hueleaf
