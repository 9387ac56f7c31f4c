/*
 * Applies consent in two ways: full-screen loads have their request rewritten here, while banner
 * views and native loaders come back wrapped and rewrite their own requests at each LoadAd.
 */
#include "platform/consent/ConsentedSecondaryAdService.h"

#include "platform/consent/ConsentedBannerView.h"
#include "platform/consent/ConsentedNativeAdLoader.h"

namespace hueleaf {

ConsentedSecondaryAdService::ConsentedSecondaryAdService(SecondaryAdService& inner, AdPersonalisation::Allowed allowed)
    : _inner(inner), _allowed(std::move(allowed)) {}

std::shared_ptr<BannerView> ConsentedSecondaryAdService::CreateBannerView(const std::string& adUnitId,
                                                                          AdPosition position) {
    // _allowed is copied, not moved, because later views and loads need it too.
    return std::make_shared<ConsentedBannerView>(_inner.CreateBannerView(adUnitId, position), _allowed);
}

void ConsentedSecondaryAdService::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                                     FullScreenAdCallback onLoaded) {
    // The answer is read once, as the load is passed on; a later change affects only later loads.
    _inner.LoadInterstitialAd(adUnitId, AdPersonalisation::Apply(request, _allowed()), std::move(onLoaded));
}

std::shared_ptr<NativeAdLoader> ConsentedSecondaryAdService::CreateNativeAdLoader(const std::string& adUnitId) {
    return std::make_shared<ConsentedNativeAdLoader>(_inner.CreateNativeAdLoader(adUnitId), _allowed);
}

void ConsentedSecondaryAdService::LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation,
                                                const AdRequest& request, FullScreenAdCallback onLoaded) {
    // A request that already has the extra loses it when personalisation is allowed.
    _inner.LoadAppOpenAd(adUnitId, orientation, AdPersonalisation::Apply(request, _allowed()), std::move(onLoaded));
}

}  // namespace hueleaf
