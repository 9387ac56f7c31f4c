#pragma once
#include <concepts>

#include "engine/core/Ref.h"
#include "game/ads/NativeAdCard.h"
#include "game/ads/NativeAdSlotLoader.h"

namespace hueleaf {

// Fills one ad card once (the completion and preview screens' cards): the first ad that has
// arrived while the card's object is active; the card keeps it for the life of the loader.
class CompletedScreenLoader : public NativeAdSlotLoader {
    HUELEAF_COMPONENT(CompletedScreenLoader)
public:
    // Set in the layout: the card to fill.
    template <class Card>
        requires std::derived_from<Card, Component> && std::derived_from<Card, NativeAdCard>
    void SetItemNativeAds(Card* card) {
        itemNativeAds = card;
    }

protected:
    // Every frame: places an arrived ad once the card shows.
    void Update() override;

private:
    Ref<Component> itemNativeAds;
};

}  // namespace hueleaf
