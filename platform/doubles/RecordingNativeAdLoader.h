#pragma once
#include <vector>

#include "platform/ads/NativeAdLoader.h"

namespace hueleaf {

// A native-ad loader that remembers its requests; a test answers them by raising Events().
class RecordingNativeAdLoader final : public NativeAdLoader {
public:
    void LoadAd(const AdRequest& request) override { Requests.push_back(request); }
    NativeAdLoaderEvents& Events() override { return _events; }

    std::vector<AdRequest> Requests;

private:
    NativeAdLoaderEvents _events;
};

}  // namespace hueleaf
