/*
 * Journals consent requests and decisions before forwarding them, and wraps the update callback so
 * that its result is journaled too. The queries pass through without an entry.
 */
#include "platform/journaled/JournaledConsent.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledConsent::JournaledConsent(std::unique_ptr<ConsentService> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) {
    _journal.Record("consent", "RequestConsentInfoUpdate", {parameters.TagForUnderAgeOfConsent});
    // The callback refers to the wrapped service directly, so that service and the journal must
    // still exist when the answer arrives.
    ConsentService& inner = *_inner;
    Journal& journal = _journal;
    _inner->RequestConsentInfoUpdate(parameters, [&inner, &journal, done = std::move(done)](const std::string& error) {
        // Status is read when the answer arrives, not when the request is made, and the entry is
        // written before the caller's callback can act on the result.
        journal.Record("consent", "RequestConsentInfoUpdateResult", {ConsentStatusName(inner.Status()), error});
        if (done) done(error);
    });
}

ConsentStatus JournaledConsent::Status() { return _inner->Status(); }

bool JournaledConsent::IsConsentFormAvailable() { return _inner->IsConsentFormAvailable(); }

void JournaledConsent::RecordDecision(bool personalisedAdsAllowed) {
    _journal.Record("consent", "RecordDecision", {personalisedAdsAllowed});
    _inner->RecordDecision(personalisedAdsAllowed);
}

std::optional<bool> JournaledConsent::Decision() { return _inner->Decision(); }

}  // namespace hueleaf
