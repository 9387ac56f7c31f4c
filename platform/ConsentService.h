#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/AnalyticsService.h"

namespace hueleaf {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
[[nodiscard]] const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// Whether the player must be asked about personalised ads and usage statistics, and the answer
// once given.
class ConsentService {
public:
    // An empty text: no error.
    using UpdateCallback = std::function<void(const std::string& error)>;
    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) = 0;
    [[nodiscard]] virtual ConsentStatus Status() = 0;
    [[nodiscard]] virtual bool IsConsentFormAvailable() = 0;
    // The player's choice on the consent form; kept for later launches.
    virtual void RecordDecision(bool personalisedAdsAllowed) = 0;
    // The stored choice, if one was made.
    [[nodiscard]] virtual std::optional<bool> Decision() = 0;
    // What ad requests carry: the stored choice; without one, personalised only where no consent
    // is required.
    [[nodiscard]] bool CanRequestPersonalisedAds() {
        if (const std::optional<bool> decision = Decision()) return *decision;
        return Status() == ConsentStatus::NotRequired;
    }
    // What the analytics service may do with usage statistics. The one answer covers both: the
    // form asks about ads and statistics together. Pending until the update has said consent is
    // not needed here, or the player has answered.
    [[nodiscard]] UsageConsent Usage() {
        if (const std::optional<bool> decision = Decision()) return *decision ? UsageConsent::Allowed : UsageConsent::Refused;
        return Status() == ConsentStatus::NotRequired ? UsageConsent::Allowed : UsageConsent::Pending;
    }
};

}  // namespace hueleaf
