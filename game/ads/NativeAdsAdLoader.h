#pragma once
#include <concepts>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/ads/NativeAdCardList.h"
#include "game/ads/NativeAdSlotLoader.h"

namespace hueleaf {

// Fills the gallery's ad cards one after the other: each arrived ad fills the first card still on
// its placeholder while the list's screen shows, and 0.1 s later the next ad is requested, until
// no unfilled card is left.
class NativeAdsAdLoader : public NativeAdSlotLoader {
    HUELEAF_COMPONENT(NativeAdsAdLoader)
public:
    // Set in the layout: the screen whose cards are filled.
    template <class View>
        requires std::derived_from<View, Component> && std::derived_from<View, NativeAdCardList>
    void SetViews(View* view) {
        views = view;
    }

protected:
    // Every frame: places an arrived ad.
    void Update() override;

private:
    static constexpr float kFollowUpDelay = 0.1f;

    [[nodiscard]] NativeAdCardList* Views() const;
    Task<> RequestNextAd();

    Ref<Component> views;
};

}  // namespace hueleaf
