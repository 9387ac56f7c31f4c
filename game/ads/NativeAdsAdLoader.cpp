/*
 * Checks every frame for an arrived ad, puts it into the first card still loading and, after a
 * successful fill, starts the delayed request for the next one.
 */
#include "game/ads/NativeAdsAdLoader.h"

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "game/ads/NativeAdCard.h"

namespace hueleaf {

NativeAdCardList* NativeAdsAdLoader::Views() const { return dynamic_cast<NativeAdCardList*>(views.Get()); }

void NativeAdsAdLoader::Update() {
    NativeAdCardList* list = Views();
    // TakeLoadedAd stands last because it clears the flag: while the list is hidden, the ad stays
    // waiting.
    if (list == nullptr || !list->IsListShowing() || !TakeLoadedAd()) return;
    for (NativeAdCard* card : list->NativeAdCards()) {
        if (card == nullptr || !card->IsLoading()) continue;
        if (FillCard(*card)) StartRoutine(*this, RequestNextAd());
        return;
    }
}

Task<> NativeAdsAdLoader::RequestNextAd() {
    co_await Delay(kFollowUpDelay);
    RequestNativeAd();
}

}  // namespace hueleaf
