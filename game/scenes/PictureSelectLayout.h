#pragma once

namespace hueleaf {

class PictureSelectView;
class ItemNativeAds;
class GameObject;

// The gallery and my-works screen: tabs, theme row, the two scrolling grids and the templates of
// their cells and ad card.
class PictureSelectLayout {
public:
    // Grid geometry, reference pixels: three gallery columns, two my-works columns.
    static constexpr float kGalleryCell = 310.0f;
    static constexpr float kWorkCell = 470.0f;

    static PictureSelectView* Build();
    // An ad card template (placeholder until an ad fills it) of the given size under `parent`.
    static ItemNativeAds* BuildAdCard(GameObject* parent, float width, float height);
};

}  // namespace hueleaf
