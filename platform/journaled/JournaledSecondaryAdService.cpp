/*
 * Passes calls on to the second ad service, journaling a request before the inner service sees it,
 * so the entry comes ahead of anything the call sets off. Objects the inner service creates come
 * back wrapped in journaling ones, and full-screen load answers run through Answer, which journals
 * the outcome and wraps the ad before the caller's callback gets it. These callbacks hold a
 * reference to the journal and not to this object, so the journal must outlive any answer still
 * due.
 */
#include "platform/journaled/JournaledSecondaryAdService.h"

#include <nlohmann/json.hpp>

#include "platform/journaled/JournaledBannerView.h"
#include "platform/journaled/JournaledFullScreenAd.h"
#include "platform/journaled/JournaledNativeAdLoader.h"

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-secondary";
}

JournaledSecondaryAdService::JournaledSecondaryAdService(std::unique_ptr<SecondaryAdService> inner,
                                                         Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledSecondaryAdService::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    _journal.Record(kService, "SetRaiseAdEventsOnMainThread", {onMainThread});
    _inner->SetRaiseAdEventsOnMainThread(onMainThread);
}

// The status is journaled before onDone runs, so whatever the game does in reply comes after it in
// the journal. With an empty onDone the status is still recorded.
void JournaledSecondaryAdService::Initialize(std::function<void(const std::string&)> onDone) {
    _journal.Record(kService, "Initialize");
    Journal& log = _journal;
    _inner->Initialize([&log, onDone = std::move(onDone)](const std::string& status) {
        log.Record(kService, "Initialized", {status});
        if (onDone) onDone(status);
    });
}

std::shared_ptr<BannerView> JournaledSecondaryAdService::CreateBannerView(const std::string& adUnitId,
                                                                          AdPosition position) {
    _journal.Record(kService, "CreateBannerView", {adUnitId, position == AdPosition::Top ? "top" : "bottom"});
    return std::make_shared<JournaledBannerView>(_inner->CreateBannerView(adUnitId, position), _journal);
}

SecondaryAdService::FullScreenAdCallback JournaledSecondaryAdService::Answer(const std::string& format,
                                                                            FullScreenAdCallback onLoaded) {
    Journal& log = _journal;
    return [&log, format, onLoaded = std::move(onLoaded)](std::shared_ptr<FullScreenAd> ad,
                                                          std::optional<AdError> error) {
        // The ad alone decides the outcome: an error that comes along with an ad is not journaled,
        // though onLoaded still receives it.
        if (ad) {
            log.Record(kService, format + "Loaded");
            ad = std::make_shared<JournaledFullScreenAd>(std::move(ad), format, log);
        } else {
            // A failure may come without details. A default AdError then fills the journal entry,
            // while onLoaded is still handed the empty optional.
            const AdError shown = error.value_or(AdError{});
            log.Record(kService, format + "LoadFailed", {shown.Code, shown.Message});
        }
        if (onLoaded) onLoaded(std::move(ad), std::move(error));
    };
}

void JournaledSecondaryAdService::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                                     FullScreenAdCallback onLoaded) {
    _journal.Record(kService, "LoadInterstitialAd",
                    {adUnitId, nlohmann::ordered_json(request.Keywords), nlohmann::ordered_json(request.Extras)});
    // The format name becomes the start of the entry: this load ends as "InterstitialLoaded" or
    // "InterstitialLoadFailed".
    _inner->LoadInterstitialAd(adUnitId, request, Answer("Interstitial", std::move(onLoaded)));
}

std::shared_ptr<NativeAdLoader> JournaledSecondaryAdService::CreateNativeAdLoader(const std::string& adUnitId) {
    _journal.Record(kService, "CreateNativeAdLoader", {adUnitId});
    return std::make_shared<JournaledNativeAdLoader>(_inner->CreateNativeAdLoader(adUnitId), _journal);
}

void JournaledSecondaryAdService::LoadAppOpenAd(const std::string& adUnitId, AdOrientation orientation,
                                                const AdRequest& request, FullScreenAdCallback onLoaded) {
    // Only the extras are journaled here; the keywords still reach the inner service with the
    // request.
    _journal.Record(kService, "LoadAppOpenAd", {adUnitId, orientation == AdOrientation::Portrait ? "portrait" : "landscape",
                                                nlohmann::ordered_json(request.Extras)});
    _inner->LoadAppOpenAd(adUnitId, orientation, request, Answer("AppOpen", std::move(onLoaded)));
}

}  // namespace hueleaf
