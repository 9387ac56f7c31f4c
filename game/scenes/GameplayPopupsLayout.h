#pragma once

namespace hueleaf {

class CompleteView;
class DeleteAskView;
class GameObject;
class ItemNativeAds;

// The screens over the colouring screen: the completion screen with its ad card, and the delete
// confirmation.
class GameplayPopupsLayout {
public:
    static constexpr int kCompleteOrder = 10;
    static constexpr int kDeleteAskOrder = 20;

    static CompleteView* BuildCompleteView();
    static DeleteAskView* BuildDeleteAskView();
    // An ad card showing its loading placeholder until an ad fills it.
    static ItemNativeAds* BuildAdCard(GameObject* parent, float top);
};

}  // namespace hueleaf
