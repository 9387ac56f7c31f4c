/*
 * Creates banner views and native loaders on the house network, and loads both kinds of
 * full-screen ad through LoadFullScreen. Ad unit ids, requests, banner position and orientation
 * are ignored here, so the network's settings and decisions alone shape the answer.
 */
#include "platform/house/HouseSecondaryAdService.h"

#include "platform/house/HouseBannerView.h"
#include "platform/house/HouseFullScreenAd.h"
#include "platform/house/HouseNativeAdLoader.h"

namespace hueleaf {

HouseSecondaryAdService::HouseSecondaryAdService(HouseAdNetwork& network) : _network(network) {}

void HouseSecondaryAdService::Initialize(std::function<void(const std::string&)> onDone) {
    // The status is fixed at the call, so a later settings change does not alter what onDone
    // hears.
    const std::string status = _network.Settings().Available ? "ready" : "not available";
    _network.Deliver(0.0, true, [onDone = std::move(onDone), status] {
        if (onDone) onDone(status);
    });
}

std::shared_ptr<BannerView> HouseSecondaryAdService::CreateBannerView(const std::string&, AdPosition) {
    // The house banner always docks at the bottom: the layouts keep that band free.
    return std::make_shared<HouseBannerView>(_network, _raiseOnMainThread);
}

void HouseSecondaryAdService::LoadInterstitialAd(const std::string&, const AdRequest&, FullScreenAdCallback onLoaded) {
    // The flag is copied for this load, so switching it later leaves the pending answer on the
    // thread chosen here. Banner views get the shared pointer instead.
    LoadFullScreen(HouseAdFormat::Fallback, *_raiseOnMainThread, std::move(onLoaded));
}

std::shared_ptr<NativeAdLoader> HouseSecondaryAdService::CreateNativeAdLoader(const std::string&) {
    return std::make_shared<HouseNativeAdLoader>(_network);
}

void HouseSecondaryAdService::LoadAppOpenAd(const std::string&, AdOrientation, const AdRequest&,
                                            FullScreenAdCallback onLoaded) {
    // App-open ads pass false whatever the flag says, so their answers do not ask for the main
    // thread.
    LoadFullScreen(HouseAdFormat::AppOpen, false, std::move(onLoaded));
}

void HouseSecondaryAdService::LoadFullScreen(HouseAdFormat format, bool answerOnMainThread,
                                             FullScreenAdCallback onLoaded) {
    const bool available = _network.Settings().Available;
    HouseAdNetwork::Decision decision;
    // While the network is unavailable no decision is drawn; the callback tests availability first
    // and so does not read the default one.
    if (available) decision = _network.Decide(format);
    // The callback captures the network rather than this service, so a pending answer does not
    // depend on the service still existing.
    HouseAdNetwork& network = _network;
    _network.Deliver(_network.Settings().LatencySeconds, answerOnMainThread,
                     [&network, format, available, decision, answerOnMainThread, onLoaded = std::move(onLoaded)] {
                         if (!onLoaded) return;
                         if (!available || decision.Answer == HouseAdAnswer::NoFill) {
                             // The callback gets either a null ad with an error or an ad with no
                             // error.
                             onLoaded(nullptr, available ? HouseAdNetwork::NoFill() : HouseAdNetwork::NotAvailable());
                             return;
                         }
                         onLoaded(std::make_shared<HouseFullScreenAd>(network, format, decision, answerOnMainThread),
                                  std::nullopt);
                     });
}

}  // namespace hueleaf
