/*
 * Routes start-up and both load calls through ApplyConsent before forwarding them, so a changed
 * answer goes ahead of the call.
 */
#include "platform/consent/ConsentedPrimaryAdService.h"

namespace hueleaf {

ConsentedPrimaryAdService::ConsentedPrimaryAdService(PrimaryAdService& inner, AdPersonalisation::Allowed allowed)
    : _inner(inner), _allowed(std::move(allowed)) {}

void ConsentedPrimaryAdService::ApplyConsent() {
    const int consent = _allowed() ? 1 : 0;
    // _told starts at -1, which equals neither 0 nor 1, so the first answer is passed on; answers
    // 1, 1, 0 then give two calls, not three.
    if (consent == _told) return;
    _told = consent;
    _inner.SetHasUserConsent(consent == 1);
}

void ConsentedPrimaryAdService::InitializeSdk() {
    // The SDK is told before it starts, as the mediation SDKs ask.
    ApplyConsent();
    _inner.InitializeSdk();
}

void ConsentedPrimaryAdService::LoadInterstitial(const std::string& adUnitId) {
    ApplyConsent();
    _inner.LoadInterstitial(adUnitId);
}

void ConsentedPrimaryAdService::LoadRewardedAd(const std::string& adUnitId) {
    ApplyConsent();
    _inner.LoadRewardedAd(adUnitId);
}

}  // namespace hueleaf
