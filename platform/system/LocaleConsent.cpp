/*
 * Derives the consent status from a stored decision or, without one, from the country's rules.
 * Status stays Unknown until RequestConsentInfoUpdate or RecordDecision sets it, and the update
 * calls back before it returns.
 */
#include "platform/system/LocaleConsent.h"

#include "platform/KeyValueStore.h"
#include "platform/system/ConsentRegion.h"

namespace hueleaf {

LocaleConsent::LocaleConsent(std::string country, KeyValueStore& store)
    : _country(ConsentRegion::Normalise(country)), _store(store) {}

void LocaleConsent::RequestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback done) {
    if (Decision())
        _status = ConsentStatus::Obtained;
    else
        _status = ConsentRegion::RequiresConsent(_country) ? ConsentStatus::Required : ConsentStatus::NotRequired;
    if (done) done("");
}

ConsentStatus LocaleConsent::Status() { return _status; }

bool LocaleConsent::IsConsentFormAvailable() { return ConsentRegion::RequiresConsent(_country); }

void LocaleConsent::RecordDecision(bool personalisedAdsAllowed) {
    _store.SetInt(kDecisionKey, personalisedAdsAllowed ? 1 : 0);
    // Obtained means an answer exists, even a refusal.
    _status = ConsentStatus::Obtained;
}

std::optional<bool> LocaleConsent::Decision() {
    // Separates a stored refusal, 0, from no decision yet.
    if (!_store.HasKey(kDecisionKey)) return std::nullopt;
    return _store.GetInt(kDecisionKey, 0) != 0;
}

}  // namespace hueleaf
