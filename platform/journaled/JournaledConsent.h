/*
 * Wraps a consent service behind the same interface, so callers can use it in place of the wrapped
 * one. Queries about status, form availability and the decision leave no entry.
 */
#pragma once
#include <memory>

#include "platform/ConsentService.h"
#include "platform/Journal.h"

namespace hueleaf {

// Journals the information update with its result, and each decision.
class JournaledConsent final : public ConsentService {
public:
    JournaledConsent(std::unique_ptr<ConsentService> inner, Journal& journal);
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) override;
    [[nodiscard]] ConsentStatus Status() override;
    [[nodiscard]] bool IsConsentFormAvailable() override;
    void RecordDecision(bool personalisedAdsAllowed) override;
    [[nodiscard]] std::optional<bool> Decision() override;

private:
    std::unique_ptr<ConsentService> _inner;
    // Borrowed, so it must outlive this object and its pending update.
    Journal& _journal;
};

}  // namespace hueleaf
