#pragma once

namespace hueleaf {

class PictureSelectView;
class ItemNativeAds;
class GameObject;
class ScrollRect;

// The gallery and my-works screen: tabs, theme row, the two scrolling grids and the templates of
// their cells and ad card.
class PictureSelectLayout {
public:
    // Grid geometry, reference pixels: three gallery columns, two my-works columns; in landscape
    // (a screen wider than 4:3) six and four.
    static constexpr float kGalleryCell = 310.0f;
    static constexpr float kWorkCell = 470.0f;
    static constexpr int kGalleryColumns = 3;
    static constexpr int kWorkColumns = 2;
    static constexpr int kLandscapeGalleryColumns = 6;
    static constexpr int kLandscapeWorkColumns = 4;

    static PictureSelectView* Build();
    // An ad card template (placeholder until an ad fills it) of the given size under `parent`.
    static ItemNativeAds* BuildAdCard(GameObject* parent, float width, float height);

private:
    // The screen's canvas follows the orientation; the grids and the corner buttons with it.
    static void FollowOrientation(GameObject& root, ScrollRect& pictures, ScrollRect& works);
};

}  // namespace hueleaf
