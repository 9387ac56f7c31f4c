#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ads/NativeAdCard.h"

namespace hueleaf {

class GameObject;
class RawImage;
class Text;

// One native ad card inside the app's own layout. It shows its loading placeholder until an ad
// loader fills it. In calm mode ("NoAds" set from the settings screen) the card stays hidden.
class ItemNativeAds : public Component, public NativeAdCard {
    HUELEAF_COMPONENT(ItemNativeAds)
public:
    // Shows or hides the card; showing it means it holds an ad, so the placeholder goes.
    void SetActive(bool isActive) override;
    // Shows the card again if it already holds an ad.
    void CheckActive();
    // Whether the card still waits for an ad (its placeholder is up).
    [[nodiscard]] bool IsLoading() const override;
    // What its screen calls when it shows: the card's object is made active unless calm mode is on.
    void ShowCard();

    [[nodiscard]] Elements AdElements() const override;
    [[nodiscard]] bool IsCardActive() const override;
    void KeepAd(std::shared_ptr<NativeAd> ad) override;

    // Set in the layout.
    struct Layout {
        RawImage* BigIcon = nullptr;
        RawImage* SmallIconChoice = nullptr;
        Text* Headline = nullptr;
        Text* Advertiser = nullptr;
        Text* Cta = nullptr;
        GameObject* Load = nullptr;
    };
    void SetLayout(const Layout& layout);

    void DescribeState(StateWriter& writer) const override;

    Ref<RawImage> bigIcon;
    Ref<RawImage> smallIconChoice;
    Ref<Text> headline;
    Ref<Text> advertiser;
    Ref<Text> cta;
    bool isShowing = false;
    Ref<GameObject> load;
    bool hasAd = false;

protected:
    // Creation: follows calm mode while the card exists.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNoAdsChanged(bool noAds);
    // Makes the card's object active, unless calm mode is on: then it waits for calm mode to end.
    void Reveal();

    std::shared_ptr<NativeAd> _ad;
    Event<bool>::Handle _noAdsHandle = 0;
    // Calm mode hid the card while it was shown; it comes back when calm mode ends.
    bool _hiddenByCalmMode = false;
};

}  // namespace hueleaf
