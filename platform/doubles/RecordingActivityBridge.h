#pragma once
#include "platform/ActivityBridge.h"

namespace hueleaf {

// Starts nothing; reports success unless told to fail (then logs, as a real refusal would).
class RecordingActivityBridge final : public ActivityBridge {
public:
    bool StartActivity(const std::string& intentAction) override;
    [[nodiscard]] bool CanStartActivity(const std::string&) const override { return _succeeds; }
    void SetSucceeds(bool succeeds) { _succeeds = succeeds; }

private:
    bool _succeeds = true;
};

}  // namespace hueleaf
