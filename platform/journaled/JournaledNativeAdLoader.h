#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/ads/NativeAdLoader.h"

namespace hueleaf {

// Journals the requests of one native-ad loader and its events, and hands the game journaled
// ads. The events are raised again from the inner loader's (the network's) thread; the event
// lists are shared with the inner loader's recorders, so an answer that arrives while the game
// drops this front still finds them.
class JournaledNativeAdLoader final : public NativeAdLoader {
public:
    JournaledNativeAdLoader(std::shared_ptr<NativeAdLoader> inner, Journal& journal);

    void LoadAd(const AdRequest& request) override;
    NativeAdLoaderEvents& Events() override { return *_events; }

private:
    std::shared_ptr<NativeAdLoader> _inner;
    std::shared_ptr<NativeAdLoaderEvents> _events = std::make_shared<NativeAdLoaderEvents>();
    Journal& _journal;
};

}  // namespace hueleaf
