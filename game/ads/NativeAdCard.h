#pragma once
#include <memory>

namespace hueleaf {

class NativeAd;
class RawImage;
class Text;

// What the native-ad loaders need of an ad card that a screen owns: its elements, whether it
// still shows its loading placeholder, and the switch that shows it filled. The lobby's card
// implements it; the loaders know nothing else of the screens.
class NativeAdCard {
public:
    struct Elements {
        RawImage* BigIcon = nullptr;
        RawImage* SmallIconChoice = nullptr;
        Text* Headline = nullptr;
        Text* Advertiser = nullptr;
        Text* Cta = nullptr;
    };

    virtual ~NativeAdCard() = default;

    [[nodiscard]] virtual Elements AdElements() const = 0;
    // Unfilled: the placeholder is still up.
    [[nodiscard]] virtual bool IsLoading() const = 0;
    // The card's own object is active (its screen shows it).
    [[nodiscard]] virtual bool IsCardActive() const = 0;
    // Shown (true) or hidden; showing marks it filled and takes the placeholder away.
    virtual void SetActive(bool isActive) = 0;
    // The card keeps the ad it shows, so the ad's view and click tracking lives as long as it.
    virtual void KeepAd(std::shared_ptr<NativeAd> ad) = 0;
};

}  // namespace hueleaf
