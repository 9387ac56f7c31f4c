#pragma once
#include <string>

#include "platform/ConsentService.h"

namespace hueleaf {

class KeyValueStore;

// The desktop consent service. Consent is required where the player's country asks for it (the
// locale's country, or the one given with --consent-region) until a decision is stored; the
// decision lives in the key-value store, so it holds for later launches. The form is the game's
// own screen, always available where consent is required.
class LocaleConsent final : public ConsentService {
public:
    static constexpr const char* kDecisionKey = "ConsentPersonalisedAds";

    // `store` must outlive the service (the registry's journaling front of the store).
    LocaleConsent(std::string country, KeyValueStore& store);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) override;
    [[nodiscard]] ConsentStatus Status() override;
    [[nodiscard]] bool IsConsentFormAvailable() override;
    void RecordDecision(bool personalisedAdsAllowed) override;
    [[nodiscard]] std::optional<bool> Decision() override;

private:
    std::string _country;
    KeyValueStore& _store;
    ConsentStatus _status = ConsentStatus::Unknown;
};

}  // namespace hueleaf
