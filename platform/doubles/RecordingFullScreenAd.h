#pragma once
#include "platform/ads/FullScreenAd.h"

namespace hueleaf {

// A full-screen ad that shows nothing; it can be shown once. Tests raise its events through
// Events().
class RecordingFullScreenAd final : public FullScreenAd {
public:
    bool CanShowAd() override { return !IsDestroyed && ShowCount == 0; }
    void Show() override { ++ShowCount; }
    void Destroy() override { IsDestroyed = true; }
    FullScreenAdEvents& Events() override { return _events; }

    int ShowCount = 0;
    bool IsDestroyed = false;

private:
    FullScreenAdEvents _events;
};

}  // namespace hueleaf
