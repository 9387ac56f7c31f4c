/*
 * Checks the card before calling TakeLoadedAd, so no ad is taken while the card is missing or
 * inactive.
 */
#include "game/ads/CompletedScreenLoader.h"

namespace hueleaf {

void CompletedScreenLoader::Update() {
    auto* card = dynamic_cast<NativeAdCard*>(itemNativeAds.Get());
    if (card == nullptr || !card->IsCardActive() || !TakeLoadedAd()) return;
    if (card->IsLoading()) FillCard(*card);
}

}  // namespace hueleaf
