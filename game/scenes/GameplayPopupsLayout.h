#pragma once

namespace hueleaf {

class CompleteView;
class DeleteAskView;

// The screens over the colouring screen: the completion screen with its ad card, and the delete
// confirmation.
class GameplayPopupsLayout {
public:
    static constexpr int kCompleteOrder = 10;
    static constexpr int kDeleteAskOrder = 20;

    static CompleteView* BuildCompleteView();
    static DeleteAskView* BuildDeleteAskView();
};

}  // namespace hueleaf
