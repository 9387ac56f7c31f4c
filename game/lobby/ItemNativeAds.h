#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameObject;
class RawImage;
class Text;

// One native ad card inside the app's own layout. It shows its loading placeholder until an ad
// loader fills it.
class ItemNativeAds : public Component {
    HUELEAF_COMPONENT(ItemNativeAds)
public:
    // Shows or hides the card; showing it means it holds an ad, so the placeholder goes.
    void SetActive(bool isActive);
    // Shows the card again if it already holds an ad.
    void CheckActive();
    // Whether the card still waits for an ad (its placeholder is up).
    [[nodiscard]] bool IsLoading() const;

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
};

}  // namespace hueleaf
