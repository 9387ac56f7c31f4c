/*
 * Forwards native ad loads with the consent extra set or erased on a copy, so the caller's request
 * stays as it was.
 */
#include "platform/consent/ConsentedNativeAdLoader.h"

namespace hueleaf {

ConsentedNativeAdLoader::ConsentedNativeAdLoader(std::shared_ptr<NativeAdLoader> inner,
                                                 AdPersonalisation::Allowed allowed)
    : _inner(std::move(inner)), _allowed(std::move(allowed)) {}

void ConsentedNativeAdLoader::LoadAd(const AdRequest& request) {
    _inner->LoadAd(AdPersonalisation::Apply(request, _allowed()));
}

}  // namespace hueleaf
