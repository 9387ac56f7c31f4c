/*
 * Records what the game asks of the second ad service and hands back objects the test can also
 * reach. Initialisation is answered at once, while full-screen loads wait in a list until
 * FillOldest or FailOldest answers them, first in, first out.
 */
#include "platform/doubles/RecordingSecondaryAdService.h"

namespace hueleaf {

void RecordingSecondaryAdService::Initialize(std::function<void(const std::string&)> onDone) {
    ++InitializeCalls;
    if (onDone) onDone("ready");
}

std::shared_ptr<BannerView> RecordingSecondaryAdService::CreateBannerView(const std::string&, AdPosition) {
    // The list shares ownership with the caller, so a test can still inspect a banner the game has
    // let go.
    Banners.push_back(std::make_shared<RecordingBannerView>());
    return Banners.back();
}

void RecordingSecondaryAdService::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                                     FullScreenAdCallback onLoaded) {
    InterstitialLoads.push_back({adUnitId, request, std::move(onLoaded)});
}

std::shared_ptr<NativeAdLoader> RecordingSecondaryAdService::CreateNativeAdLoader(const std::string&) {
    NativeLoaders.push_back(std::make_shared<RecordingNativeAdLoader>());
    return NativeLoaders.back();
}

void RecordingSecondaryAdService::LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation,
                                                const AdRequest& request, FullScreenAdCallback onLoaded) {
    // Orientations are kept when a load is answered, so they form a history and not a companion to
    // the pending list.
    AppOpenOrientations.push_back(orientation);
    AppOpenLoads.push_back({adUnitId, request, std::move(onLoaded)});
}

std::shared_ptr<RecordingFullScreenAd> RecordingSecondaryAdService::FillOldest(std::vector<PendingLoad>& loads) {
    if (loads.empty()) return nullptr;
    PendingLoad load = std::move(loads.front());
    // The load leaves the list before its callback runs, because the callback may request another
    // ad and so grow this same vector.
    loads.erase(loads.begin());
    auto ad = std::make_shared<RecordingFullScreenAd>();
    if (load.OnLoaded) load.OnLoaded(ad, std::nullopt);
    // The ad is returned even when the load had no callback, so the test can raise its events.
    return ad;
}

void RecordingSecondaryAdService::FailOldest(std::vector<PendingLoad>& loads, const AdError& error) {
    if (loads.empty()) return;
    PendingLoad load = std::move(loads.front());
    loads.erase(loads.begin());
    // A failure passes a null ad with the error, the reverse of a fill.
    if (load.OnLoaded) load.OnLoaded(nullptr, error);
}

}  // namespace hueleaf
