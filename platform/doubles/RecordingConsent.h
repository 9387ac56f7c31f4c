#pragma once
#include "platform/ConsentService.h"

namespace hueleaf {

// A consent service whose answers the test sets: consent is not required unless told otherwise;
// a decision is kept in memory. The update answers at once.
class RecordingConsent final : public ConsentService {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback done) override {
        if (_updateError.empty()) _status = _decision ? ConsentStatus::Obtained : _region;
        if (done) done(_updateError);
    }
    [[nodiscard]] ConsentStatus Status() override { return _status; }
    [[nodiscard]] bool IsConsentFormAvailable() override { return _region == ConsentStatus::Required; }
    void RecordDecision(bool personalisedAdsAllowed) override {
        _decision = personalisedAdsAllowed;
        _status = ConsentStatus::Obtained;
    }
    [[nodiscard]] std::optional<bool> Decision() override { return _decision; }

    // Required or NotRequired: what the region asks for when no decision is stored.
    void SetRegionStatus(ConsentStatus status) { _region = status; }
    void SetUpdateError(std::string error) { _updateError = std::move(error); }

private:
    ConsentStatus _region = ConsentStatus::NotRequired;
    ConsentStatus _status = ConsentStatus::Unknown;
    std::optional<bool> _decision;
    std::string _updateError;
};

}  // namespace hueleaf
